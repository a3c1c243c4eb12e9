#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>

class QDialog;
class QPainter;
class QWidget;

#include "aspetto/colori.h"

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

// Paints one page. The painter's device covers the printable area, whose size in millimetres
// is given, so millimetres turn into device units by the ratio of the two widths.
using DisegnaPagina = std::function<void(QPainter &pittore, QSizeF areaMm)>;
// Paints page `pagina` (0 first) of a document of several, as DisegnaPagina paints one.
using DisegnaDocumento = std::function<void(QPainter &pittore, QSizeF areaMm, int pagina)>;

inline DisegnaDocumento UnaPagina(const DisegnaPagina &disegna)
{
    return [disegna](QPainter &pittore, QSizeF areaMm, int) { disegna(pittore, areaMm); };
}

// A page written to a PDF file is A4 portrait with the margins of a common printer.
inline constexpr QSizeF AreaPdfMm(200, 287);

class Piattaforma {
public:
    virtual ~Piattaforma() = default;

    virtual Risposta Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona) = 0;
    // An empty title means the program's title, as message boxes show by default.
    Risposta Messaggio(const QString &testo, Icona icona = Icona::Nessuna) { return Messaggio(testo, QString(), Pulsanti::Ok, icona); }

    // A question with "Sì" and "No" under the program's title that only a click on "Sì" confirms:
    // no key reaches that button, so keys pressed at random always answer no. True when confirmed.
    virtual bool ConfermaConClic(const QString &testo) = 0;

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
    // Says a text aloud in Italian and returns at once; where no voice is installed, nothing.
    virtual void Pronuncia(const QString &testo) = 0;

    // Shows one of the program's own modal windows and returns its result.
    virtual int EseguiDialogo(QDialog &dialogo) = 0;

    // The window the dialogs shown from now on belong to, whichever window is active; nullptr
    // leaves it to the platform. Returns the one given before. Use DialoghiDi.
    virtual QWidget *ImpostaFinestraDialoghi(QWidget *) { return nullptr; }

    virtual void CopiaImmagine(const QImage &immagine) = 0;
    virtual bool ApriIndirizzo(const QUrl &indirizzo) = 0;

    // Printers. Without an override the system has none and nothing can be written.
    // The printers' names, the one pages go to first.
    virtual QStringList Stampanti() { return {}; }
    // The first printer with a name, "" when there is none.
    QString PrimaStampante()
    {
        const QStringList nomi = Stampanti();
        for (const QString &nome : nomi)
            if (!nome.isEmpty())
                return nome;
        return {};
    }
    // The printable area of a portrait page, so a page can be laid out before anything prints.
    virtual QSizeF AreaStampabile(const QString &) { return {}; }
    // Each returns the description of what went wrong, nullopt when the pages went out.
    virtual std::optional<QString> StampaDocumento(const QString &stampante, int, const DisegnaDocumento &)
    {
        return ErroreStampante(stampante);
    }
    // The pages on A4 portrait, their printable area AreaPdfMm.
    virtual std::optional<QString> ScriviPdfDocumento(const QString &percorso, int, const DisegnaDocumento &)
    {
        return ErroreFile(percorso);
    }
    std::optional<QString> StampaPagina(const QString &stampante, const DisegnaPagina &disegna)
    {
        return StampaDocumento(stampante, 1, UnaPagina(disegna));
    }
    std::optional<QString> ScriviPdf(const QString &percorso, const DisegnaPagina &disegna)
    {
        return ScriviPdfDocumento(percorso, 1, UnaPagina(disegna));
    }

protected:
    static QString ErroreStampante(const QString &stampante)
    {
        return QStringLiteral("La stampante %1 non risponde.").arg(stampante);
    }
    static QString ErroreFile(const QString &percorso)
    {
        return QStringLiteral("Non riesco a scrivere il file %1.").arg(percorso);
    }
};

// While it lives, the dialogs belong to the window given: a window that asks its own question
// when another one is active has its question kept above itself.
class DialoghiDi {
public:
    DialoghiDi(Piattaforma &piattaforma, QWidget *finestra)
        : piattaforma(piattaforma), prima(piattaforma.ImpostaFinestraDialoghi(finestra))
    {
    }
    ~DialoghiDi() { piattaforma.ImpostaFinestraDialoghi(prima); }
    DialoghiDi(const DialoghiDi &) = delete;
    DialoghiDi &operator=(const DialoghiDi &) = delete;

private:
    Piattaforma &piattaforma;
    QWidget *prima;
};
