#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "app/piattaforma.h"
#include "app/suoni.h"

class QAudioSink;

// The platform services on Qt: standard dialogs (never the native ones, so they look and
// behave the same everywhere), Qt Multimedia, the clipboard and the desktop services.
// Destroy it before the application object, since it may hold an audio output.
class PiattaformaQt : public Piattaforma {
public:
    // The sound buffers are whole WAVE files in effect order.
    explicit PiattaformaQt(const std::array<QByteArray, 6> &suoni, QWidget *proprietario = nullptr);

    // The main window is made after the services, so its dialogs' owner is given later.
    void ImpostaProprietario(QWidget *finestra);

    Risposta Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona) override;
    using Piattaforma::Messaggio;
    std::optional<QString> Domanda(const QString &testo, const QString &titolo, const QString &predefinito) override;
    std::optional<SceltaFile> ScegliFile(const DialogoFile &richiesta) override;
    std::optional<Colore> ScegliColore(Colore iniziale, ColoriPersonalizzati &personalizzati, bool espanso) override;
    int Menu(QPoint globale, const QList<VoceMenu> &voci) override;
    void SuonaEffetto(int indice, bool asincrono) override;
    void Beep(int frequenza, int millisecondi) override;
    void CopiaImmagine(const QImage &immagine) override;
    bool ApriIndirizzo(const QUrl &indirizzo) override;
    bool MostraGuida(const QString &fileGuida) override;

private:
    QWidget *Proprietario() const;
    void Suona(const FormatoWav &suono, bool asincrono);

    std::array<std::optional<FormatoWav>, 6> effetti;
    QPointer<QWidget> proprietario;
    // Parent of every audio output still sounding or draining, so none outlives the services.
    std::unique_ptr<QObject> uscite;
    QPointer<QAudioSink> ultima;
    QDeadlineTimer fineUltima;
};
