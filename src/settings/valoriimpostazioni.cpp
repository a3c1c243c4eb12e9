/*
 * Keeps working copies of the settings, taken from the program state at construction, and edits
 * them through the colour chooser, the typed texts and the option setters; each edit enables
 * Applica. Applica warns about lines that no longer fit, copies the working values into the card's
 * header and the program state, then has the card screen recompute and lay out. Three snapshots
 * coexist: the working values, the header values before the last Applica (for Annulla), and the
 * values at opening (for the card's changed mark).
 */
#include "settings/valoriimpostazioni.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "piattaforma/piattaforma.h"
#include "piattaforma/sceglicolore.h"
#include "aspetto/zoom.h"
#include "model/coloregriglia.h"
#include "model/formatoscheda.h"
#include "model/statoprogramma.h"
#include "settings/schedaperimpostazioni.h"

namespace {
// Passed to the chooser for the bitmap background in place of ColoriEspansi.
constexpr int SoloColori = 1;

std::optional<int> NumeroTra(const QString &testo, int minimo, int massimo)
{
    // Only plain digits pass, so "-1", "+5", " 5" and the empty text are refused even where toInt
    // would read them; "007" passes and gives 7.
    if (testo.isEmpty() || !std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int numero = testo.toInt(&ok);
    // ok is false when the digits overflow an int; both limits are inclusive.
    if (!ok || numero < minimo || numero > massimo)
        return std::nullopt;
    return numero;
}
} // namespace

ValoriImpostazioni::ValoriImpostazioni(StatoProgramma &stato, Piattaforma &piattaforma, WRini &ini,
                                       SchedaPerImpostazioni &scheda)
    : stato(stato)
    , piattaforma(piattaforma)
    , ini(ini)
    , scheda(scheda)
    , coloriLavoro(stato.Testata.Colori)
    , coloriPrecedenti(stato.Testata.Colori)
    , altezzaLavoro(stato.Testata.AltezzaRighe)
    , altezzaPrecedente(stato.Testata.AltezzaRighe)
    , carattereIniziale(stato.Testata.Colori.ColoreCarattere)
    , animaIniziale(stato.Testata.AnimaApertura)
    , proporzionateIniziale(stato.ImmaginiProporzionate)
    , coloriIniziali(stato.Testata.Colori)
    , altezzaIniziale(stato.Testata.AltezzaRighe)
    , modificataIniziale(stato.SchedaModificata)
    , commentoIniziale(stato.Testata.Testi[1])
    , commentoLavoro(stato.Testata.Testi[1])
    , livelliLavoro(stato.LivelliUndo)
    , zoomLavoro(stato.Zoom)
    , minuscoleLavoro(stato.Minuscole)
    , bloccoLavoro(stato.Blocco)
    , trasparenteLavoro(stato.ColoreTrasparente)
    , sfondoBmpLavoro(stato.SfondoBmp)
{
}

bool ValoriImpostazioni::ScegliColoreScheda(Colore ColoriScheda::*campo)
{
    const Colore scelto = ScegliColore(piattaforma, ini, coloriLavoro.*campo, ColoriEspansi);
    // A cancelled chooser returns -1 and leaves the working colour and the Applica state
    // untouched.
    if (scelto == -1)
        return false;
    coloriLavoro.*campo = scelto;
    Modificato();
    return true;
}

bool ValoriImpostazioni::ScegliSfondoBmp()
{
    const Colore scelto = ScegliColore(piattaforma, ini, sfondoBmpLavoro, SoloColori);
    if (scelto == -1)
        return false;
    sfondoBmpLavoro = scelto;
    Modificato();
    return true;
}

bool ValoriImpostazioni::ScegliTrasparente()
{
    // The chooser starts from the colour in force, not the working one, so a second pick before
    // Applica opens on the applied colour.
    const Colore scelto = ScegliColore(piattaforma, ini, stato.ColoreTrasparente, ColoriEspansi);
    if (scelto == -1)
        return false;
    trasparenteLavoro = scelto;
    CalcolaColoreGriglia(stato, scelto);
    Modificato();
    return true;
}

bool ValoriImpostazioni::LetterePocoLeggibili() const
{
    // Random letters are never flagged, since they have no fixed colour to compare.
    return !Casuale() && RapportoContrasto(coloriLavoro.ColoreCarattere, coloriLavoro.ColoreSfondo) < ContrastoLeggibile;
}

void ValoriImpostazioni::ImpostaCasuale(bool casuale)
{
    if (casuale) {
        coloriLavoro.ColoreCarattere = -1;
    } else {
        // A card opened with random letters offers blue from then on.
        if (carattereIniziale == -1)
            carattereIniziale = BluCarattere;
        const Colore dellaScheda = stato.Testata.Colori.ColoreCarattere;
        // The card's applied colour wins when it is a real colour: a card applied with red
        // letters, ticked random and unticked, returns to red.
        coloriLavoro.ColoreCarattere = dellaScheda == -1 ? carattereIniziale : dellaScheda;
    }
    Modificato();
}

void ValoriImpostazioni::ImpostaZoom(int zoom)
{
    zoomLavoro = Zoom::Valido(zoom);
    Modificato();
}

void ValoriImpostazioni::ImpostaMinuscole(bool minuscole)
{
    minuscoleLavoro = minuscole;
    Modificato();
}

void ValoriImpostazioni::ImpostaBlocco(bool blocco)
{
    bloccoLavoro = blocco;
    Modificato();
}

void ValoriImpostazioni::ImpostaProporzionate(bool proporzionate)
{
    stato.ImmaginiProporzionate = proporzionate;
    Modificato();
}

void ValoriImpostazioni::ImpostaAnima(bool anima)
{
    // The flag is written to the card at once.
    stato.Testata.AnimaApertura = anima;
    // Refreshes the changed mark at once, because the flag already sits in the card's header.
    AggiornaModificata();
    Modificato();
}

bool ValoriImpostazioni::TestoAltezza(const QString &testo)
{
    const std::optional<int> altezza = NumeroTra(testo, AltezzaRigheMinima, AltezzaRigheMassima);
    if (!altezza)
        return false;
    altezzaLavoro = *altezza;
    Modificato();
    return true;
}

bool ValoriImpostazioni::TestoLivelli(const QString &testo)
{
    const std::optional<int> livelli = NumeroTra(testo, LivelliMinimi, LivelliMassimi);
    if (!livelli)
        return false;
    livelliLavoro = *livelli;
    Modificato();
    return true;
}

void ValoriImpostazioni::ImpostaCommento(const QString &commento)
{
    commentoLavoro = commento;
    Modificato();
}

QList<int> ValoriImpostazioni::RigheStrette() const
{
    // The tiles that fit beside the picture: neighbours overlap by 5 pixels.
    const int tessere = static_cast<int>(
        std::floor(double(scheda.LarghezzaRiga() - altezzaLavoro - 6) / (scheda.LarghezzaTessera() - 5)));
    QList<int> strette;
    const QStringList parole = scheda.ParoleRighe();
    for (int i = 0; i < parole.size(); ++i)
        if (parole[i].size() > tessere)
            strette.append(i + 1);
    return strette;
}

void ValoriImpostazioni::Applica()
{
    const QList<int> strette = RigheStrette();
    // The warning does not stop the apply; the values are written anyway.
    if (!strette.isEmpty()) {
        QString testo = QStringLiteral("Attenzione, la dimensione impostata non permette\n"
                                       "il contenimento delle tessere in una o più linee:\n\n");
        for (int riga : strette)
            testo += QStringLiteral("Linea: %1\n").arg(riga);
        piattaforma.Messaggio(testo, Icona::Avviso);
    }

    TestataScheda &testata = stato.Testata;
    // Saved before being overwritten, so Annulla returns to the header as it was before this
    // Applica.
    coloriPrecedenti = testata.Colori;
    altezzaPrecedente = testata.AltezzaRighe;
    testata.Colori = coloriLavoro;
    testata.AltezzaRighe = altezzaLavoro;
    testata.Testi[1] = commentoLavoro;
    // The layout below shows the letters in the case chosen.
    stato.Minuscole = minuscoleLavoro;
    // Whatever the card file stores and this changes must not be lost without a question.
    AggiornaModificata();
    // Runs after the header is written, because NewRect reads the new line height from it.
    scheda.NewRect();
    scheda.AggiornaLayout();
    annullaAbilitato = true;
    applicaAbilitato = false;
    // These program options do not live in the card, and Annulla leaves them as applied.
    stato.LivelliUndo = livelliLavoro;
    stato.Zoom = zoomLavoro;
    stato.Blocco = bloccoLavoro;
    stato.ColoreTrasparente = trasparenteLavoro;
    stato.SfondoBmp = sfondoBmpLavoro;
}

void ValoriImpostazioni::Annulla()
{
    coloriLavoro = coloriPrecedenti;
    altezzaLavoro = altezzaPrecedente;
    // The proportional option goes back to its opening value, not to its value at the last
    // Applica.
    stato.ImmaginiProporzionate = proporzionateIniziale;
    commentoLavoro = commentoIniziale;

    TestataScheda &testata = stato.Testata;
    testata.Colori = coloriLavoro;
    testata.AltezzaRighe = altezzaLavoro;
    testata.AnimaApertura = animaIniziale;
    testata.Testi[1] = commentoIniziale;
    // Two Applica calls followed by Annulla return to the first Applica's values, so the card may
    // still count as changed.
    AggiornaModificata();
    scheda.NewRect();
    scheda.AggiornaLayout();
    annullaAbilitato = false;
    applicaAbilitato = false;
}

void ValoriImpostazioni::AggiornaModificata()
{
    const TestataScheda &testata = stato.Testata;
    // Example: an unchanged card opened with height 20, applied at 24, is marked changed; Annulla
    // back to 20 clears the mark.
    stato.SchedaModificata = modificataIniziale || testata.Colori != coloriIniziali
                             || testata.AltezzaRighe != altezzaIniziale || testata.AnimaApertura != animaIniziale
                             || testata.Testi[1] != commentoIniziale;
}
