#pragma once

#include <QPointer>
#include <QString>
#include <optional>

class FrmEdit;
class Piattaforma;
class QWidget;
class SchedaPerImpostazioni;
class WRini;
struct StatoProgramma;

// What Pixelotto's side of the card screen needs of the card: its lines' pictures.
class RighePerPixelotto {
public:
    virtual ~RighePerPixelotto() = default;

    virtual int NumeroRighe() const = 0;
    // "" when the line has no picture.
    virtual QString PercorsoImmagine(int riga) const = 0;
    // The line shows the picture read again from this file; the card counts as changed when
    // the line's file changed.
    virtual void ImpostaImmagine(int riga, const QString &percorso) = 0;
};

// Pixelotto as the card screen keeps it: made on first use, owned by the main window, shown
// only in project mode. An icon opened from a line stays that line's picture through every
// save, under any name, and a save refreshes every line showing the file written.
class PixelottoScheda {
public:
    PixelottoScheda(QWidget &finestra, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini,
                    SchedaPerImpostazioni &scheda, RighePerPixelotto &righe);

    FrmEdit &Editor();
    // Shows the editor above the main window, restored if it was minimised.
    void Avvia();
    // A line's picture: an icon is edited as it is, any other picture is fitted into one.
    void ApriImmagine(int riga);
    // Shows an editor already made on entering project mode, hides it on leaving.
    void ModoProgetto(bool progetto);
    // False when an unsaved icon is kept by the user.
    bool Chiudi();

private:
    void Salvata(const QString &percorso);

    QWidget &finestra;
    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    SchedaPerImpostazioni &scheda;
    RighePerPixelotto &righe;
    QPointer<FrmEdit> editor; // deletes itself once closed

    // The line whose picture is being edited, with the file it shows.
    struct RigaAperta {
        int riga;
        QString percorso;
    };
    std::optional<RigaAperta> rigaAperta;
    bool sostituita = false;
};
