#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <optional>

class QDialog;

#include "app/colori.h"

// Every modal question and every call out of the program goes through this interface,
// so that the logic can be driven by tests without a screen.

enum class Pulsanti { Ok, SiNo, SiNoAnnulla };
enum class Icona { Nessuna, Informazione, Avviso, Critico, Domanda };
enum class Risposta { Ok, Si, No, Annulla };

struct FiltroFile {
    QString descrizione;
    QStringList maschere; // "*.crd", "*.jpg" ...
    bool operator==(const FiltroFile &) const = default;
};

struct DialogoFile {
    bool salva = false;
    QString titolo;             // empty: the dialog's own title
    QList<FiltroFile> filtri;
    int indiceFiltro = 0;       // 0-based filter shown first
    QString estensione;         // added when the user types a name without one
    QString cartella;
    QString nomeIniziale;
};

struct SceltaFile {
    QString percorso;
    int indiceFiltro = 0;       // 0-based filter left selected
};

using ColoriPersonalizzati = std::array<Colore, 16>;

struct VoceMenu {
    QString testo;
    bool spuntata = false;
    bool disabilitata = false;
    bool separatore = false;
    bool operator==(const VoceMenu &) const = default;
};

class Piattaforma {
public:
    virtual ~Piattaforma() = default;

    virtual Risposta Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona) = 0;
    // An empty title means the program's title, as message boxes show by default.
    Risposta Messaggio(const QString &testo, Icona icona = Icona::Nessuna) { return Messaggio(testo, QString(), Pulsanti::Ok, icona); }

    // The input box: nullopt when cancelled.
    virtual std::optional<QString> Domanda(const QString &testo, const QString &titolo, const QString &predefinito) = 0;

    virtual std::optional<SceltaFile> ScegliFile(const DialogoFile &richiesta) = 0;

    // The custom colours are read and, on confirmation, replaced by the user's.
    virtual std::optional<Colore> ScegliColore(Colore iniziale, ColoriPersonalizzati &personalizzati, bool espanso) = 0;

    // Returns the 1-based position of the chosen item, or 0. The point is global.
    virtual int Menu(QPoint globale, const QList<VoceMenu> &voci) = 0;

    // Effects are indexed as in Suoni; a synchronous play returns when the sound has ended.
    virtual void SuonaEffetto(int indice, bool asincrono) = 0;
    virtual void Beep(int frequenza, int millisecondi) = 0;
    // The system's own alert sound.
    virtual void BeepSistema() = 0;

    // Shows one of the program's own modal windows and returns its result.
    virtual int EseguiDialogo(QDialog &dialogo) = 0;

    virtual void CopiaImmagine(const QImage &immagine) = 0;
    virtual bool ApriIndirizzo(const QUrl &indirizzo) = 0;
    virtual bool MostraGuida(const QString &fileGuida) = 0;
};
