#pragma once

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

#include "piattaforma/piattaforma.h"
#include "formati/suoni.h"

class UscitaAudio;

// The platform services on Qt: standard dialogs (never the native ones, so they look and
// behave the same everywhere), the audio plugin, the system's printers, the clipboard and
// the desktop services.
// Destroy it before the application object, since it may hold an audio output.
class PiattaformaQt : public Piattaforma {
public:
    // Where the audio plugin is looked for: beside the executable, then where it is installed.
    static QStringList CartelleAudio();

    // The sound buffers are whole WAVE files in effect order.
    explicit PiattaformaQt(const std::array<QByteArray, 6> &suoni, QWidget *proprietario = nullptr,
                           const QStringList &cartelleAudio = CartelleAudio());
    ~PiattaformaQt() override;

    // ScriviPdf's writer, shared with services that only pretend to print.
    static std::optional<QString> DocumentoPdf(const QString &percorso, int pagine, const DisegnaDocumento &disegna);
    // The speech synthesizer's arguments: the text last and after "--", so it is never read as an option.
    static QStringList ArgomentiVoce(const QString &testo);

    // What a message box leaves beside its title for the title bar's icon and buttons.
    static constexpr int MarginiTitolo = 120;

    // The main window is made after the services, so its dialogs' owner is given later.
    void ImpostaProprietario(QWidget *finestra);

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
    QWidget *ImpostaFinestraDialoghi(QWidget *finestra) override;
    void CopiaImmagine(const QImage &immagine) override;
    bool ApriIndirizzo(const QUrl &indirizzo) override;
    QStringList Stampanti() override;
    QSizeF AreaStampabile(const QString &stampante) override;
    std::optional<QString> StampaDocumento(const QString &stampante, int pagine, const DisegnaDocumento &disegna) override;
    std::optional<QString> ScriviPdfDocumento(const QString &percorso, int pagine, const DisegnaDocumento &disegna) override;

private:
    QWidget *Proprietario() const;
    UscitaAudio *Audio();
    void Suona(const FormatoWav &suono, bool asincrono);

    std::array<std::optional<FormatoWav>, 6> effetti;
    QPointer<QWidget> proprietario;
    QPointer<QWidget> finestraDialoghi;
    QStringList cartelleAudio;
    // Looked up with the first sound; null when the plugin cannot be loaded.
    std::optional<UscitaAudio *> audio;
};
