#pragma once

#include <QPointer>
#include <QString>

class FrmEdit;
class Piattaforma;
class QWidget;
class SchedaPerImpostazioni;
class WRini;
struct StatoProgramma;

// Pixelotto as the card screen keeps it: made on first use, owned by the main window, shown
// only in project mode.
class PixelottoScheda {
public:
    PixelottoScheda(QWidget &finestra, StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini,
                    SchedaPerImpostazioni &scheda);

    FrmEdit &Editor();
    // Shows the editor above the main window.
    void Avvia();
    // A line's picture: an icon is edited as it is, any other picture is fitted into one.
    void ApriImmagine(const QString &percorso);
    // Shows an editor already made on entering project mode, hides it on leaving.
    void ModoProgetto(bool progetto);
    // False when an unsaved icon is kept by the user.
    bool Chiudi();

private:
    QWidget &finestra;
    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    SchedaPerImpostazioni &scheda;
    QPointer<FrmEdit> editor; // deletes itself once closed
};
