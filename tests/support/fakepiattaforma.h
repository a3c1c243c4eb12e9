#pragma once

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

#include "piattaforma/piattaforma.h"

// Records every call and answers with what the test queued; an empty queue gives the
// answer of a user who cancels (or OK for a plain message).
class FakePiattaforma : public Piattaforma {
public:
    struct Chiamata {
        QString tipo;       // "Messaggio", "Domanda", "ScegliFile", "ScegliColore", "Menu", "Suono", "Beep", "Pronuncia", ...
        QStringList argomenti;
        bool operator==(const Chiamata &) const = default;
    };

    QList<Chiamata> chiamate;
    QList<DialogoFile> dialoghiFile;
    QList<QList<VoceMenu>> menu;
    QList<ColoriPersonalizzati> coloriMostrati;

    QQueue<Risposta> risposte;
    // Whether the user clicks "Sì" at each ConfermaConClic; an empty queue answers no.
    QQueue<bool> clicConferma;
    QQueue<std::optional<QString>> domande;
    QQueue<std::optional<SceltaFile>> file;
    QQueue<std::optional<Colore>> colori;
    QQueue<ColoriPersonalizzati> coloriModificati; // what the user leaves in the custom colours
    QQueue<int> vociMenu;
    QQueue<int> esitiDialoghi;
    // Whether the system takes each address or link opened; an empty queue takes it.
    QQueue<bool> esitiIndirizzi;
    // Runs while a dialog is "shown", as a user acting on it would.
    std::function<void(QDialog &)> dialogoAperto;
    // Runs at every call once recorded, as events arriving while a sound plays or a box is up.
    std::function<void(const Chiamata &)> allaChiamata;
    QImage appunti;

    // The system's printers, their printable area and the failure of the next page printed or
    // written, cleared once reported.
    QStringList stampanti;
    QSizeF areaStampabile{200, 287};
    std::optional<QString> erroreStampa;
    // Every page printed, painted on white paper at this resolution.
    static constexpr int PixelPerMm = 4;
    QList<QImage> pagineStampate;

    // Calls of one kind, in order.
    QList<Chiamata> DiTipo(const QString &tipo) const;
    // The messages shown, as "text|title|icon".
    QStringList Messaggi() const;

    Risposta Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona) override;
    using Piattaforma::Messaggio;
    bool ConfermaConClic(const QString &testo) override;
    std::optional<QString> Domanda(const QString &testo, const QString &titolo, const QString &predefinito) override;
    std::optional<SceltaFile> ScegliFile(const DialogoFile &richiesta) override;
    std::optional<Colore> ScegliColore(Colore iniziale, ColoriPersonalizzati &personalizzati, bool espanso) override;
    int Menu(QPoint globale, const QList<VoceMenu> &voci) override;
    void SuonaEffetto(int indice, bool asincrono) override;
    void Beep(int frequenza, int millisecondi) override;
    void BeepSistema() override;
    void Pronuncia(const QString &testo) override;
    int EseguiDialogo(QDialog &dialogo) override;
    void CopiaImmagine(const QImage &immagine) override;
    bool ApriIndirizzo(const QUrl &indirizzo) override;
    QStringList Stampanti() override;
    QSizeF AreaStampabile(const QString &stampante) override;
    // Both record the call; the PDF file is really written, so tests can read it back.
    // Recorded as "StampaPagina" and "ScriviPdf", with the printer or the file.
    std::optional<QString> StampaDocumento(const QString &stampante, int pagine, const DisegnaDocumento &disegna) override;
    std::optional<QString> ScriviPdfDocumento(const QString &percorso, int pagine, const DisegnaDocumento &disegna) override;

private:
    void Registra(Chiamata chiamata);
};

QString NomeIcona(Icona icona);
