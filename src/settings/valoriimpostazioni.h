#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "aspetto/colori.h"
#include "model/testatascheda.h"

class Piattaforma;
class SchedaPerImpostazioni;
class WRini;
struct StatoProgramma;

// The settings dialog's working values and its rules, apart from any widget. Most values are
// edited here and reach the card and the program only with Applica; Annulla takes back the last
// Applica. The animation flag and the proportional-pictures option take effect at once.
class ValoriImpostazioni {
public:
    static constexpr int LivelliMinimi = 0, LivelliMassimi = 99;
    static constexpr Colore BluCarattere = 0xFF0000;

    ValoriImpostazioni(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini, SchedaPerImpostazioni &scheda);

    const ColoriScheda &ColoriLavoro() const { return coloriLavoro; }
    int AltezzaLavoro() const { return altezzaLavoro; }
    int LivelliLavoro() const { return livelliLavoro; }
    int ZoomLavoro() const { return zoomLavoro; }
    bool MinuscoleLavoro() const { return minuscoleLavoro; }
    bool BloccoLavoro() const { return bloccoLavoro; }
    Colore TrasparenteLavoro() const { return trasparenteLavoro; }
    Colore SfondoBmpLavoro() const { return sfondoBmpLavoro; }
    const QString &CommentoLavoro() const { return commentoLavoro; }
    bool Casuale() const { return coloriLavoro.ColoreCarattere == -1; }
    // A letter colour of the card's own that hardly stands out on the tile colour.
    bool LetterePocoLeggibili() const;
    bool ApplicaAbilitato() const { return applicaAbilitato; }
    bool AnnullaAbilitato() const { return annullaAbilitato; }

    // Each returns true when the user chose a colour; a cancelled chooser changes nothing.
    // A colour of the card: the chooser opens expanded on the working colour.
    bool ScegliColoreScheda(Colore ColoriScheda::*campo);
    // The bitmap background: the chooser opens without its expanded part.
    bool ScegliSfondoBmp();
    // The transparent colour: the chooser starts from the colour in force, and the icon editor's
    // grid follows the new colour at once, before any Applica.
    bool ScegliTrasparente();

    void ImpostaCasuale(bool casuale);
    void ImpostaProporzionate(bool proporzionate);
    void ImpostaAnima(bool anima);
    // The line height and the undo limit as typed: a text that is not a whole number in range
    // is ignored (false).
    bool TestoAltezza(const QString &testo);
    bool TestoLivelli(const QString &testo);
    void ImpostaCommento(const QString &commento);
    // A percentage from 100 to 300 or automatic; it takes effect at the program's next start.
    void ImpostaZoom(int zoom);
    void ImpostaMinuscole(bool minuscole);
    void ImpostaBlocco(bool blocco);

    // The lines, numbered from 1, whose words no longer fit beside the picture at the working
    // line height.
    QList<int> RigheStrette() const;
    // Warns about the lines that no longer fit, then writes the working values to the card and
    // the program.
    void Applica();
    // Restores the card as it was before the last Applica, and the comment, the animation flag
    // and the proportional-pictures option as they were at opening.
    void Annulla();

private:
    void Modificato() { applicaAbilitato = true; }
    // The card counts as changed when it was so at opening or when a value its file stores
    // differs from then: a change taken back leaves an unchanged card unchanged.
    void AggiornaModificata();

    StatoProgramma &stato;
    Piattaforma &piattaforma;
    WRini &ini;
    SchedaPerImpostazioni &scheda;

    ColoriScheda coloriLavoro, coloriPrecedenti;
    int altezzaLavoro, altezzaPrecedente;
    Colore carattereIniziale;
    bool animaIniziale, proporzionateIniziale;
    // The card as its file stores it, and its changed mark, at opening.
    ColoriScheda coloriIniziali;
    int altezzaIniziale;
    bool modificataIniziale;
    QString commentoIniziale, commentoLavoro;
    int livelliLavoro;
    int zoomLavoro;
    bool minuscoleLavoro;
    bool bloccoLavoro;
    Colore trasparenteLavoro, sfondoBmpLavoro;
    bool applicaAbilitato = false, annullaAbilitato = false;
};
