#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>

#include "aspetto/caratteri.h"
#include "piattaforma/finestre.h"
#include "piattaforma/piattaforma.h"
#include "formati/percorsi.h"
#include "formati/wrini.h"
#include "cards/areascheda.h"
#include "cards/form1.h"
#include "cards/pixelottoscheda.h"
#include "cards/recuperoscheda.h"
#include "cards/riquadrotitolo.h"
#include "cards/tessera.h"
#include "drawing/lavagnadisegno.h"
#include "model/impostazioni.h"
#include "model/statoprogramma.h"

void Form1::Form_Load(const QStringList &argomenti)
{
    const QRect schermo = screen()->geometry();
    const int w = schermo.width();

    setGeometry(schermo);
    setWindowTitle(QCoreApplication::applicationName());

    Tessera *modello = P1[0];
    modello->setGeometry(0, 0, 35, 40);
    // The same letter size in pixels at any dpi.
    modello->setFont(CarattereWindows(QStringLiteral("Arial"), true, 18 * TwipsPerPixelX() / 15));

    RettChiudi = {w - 22, 2, w - 2, 22};
    RettRiduci = {w - 44, 2, w - 24, 22};
    RettTitolo = {0, 0, PicDes->width(), PicDes->height()};

    SfondoForm(ColoreGioco);
    PicScheda->setGeometry(50, 120, width() - 100, height() - 150);
    // A hidden area gets its resize event only when shown: place what depends on it now.
    PicScheda_Resize();

    SchedaNuova();
    showFullScreen();

    AppiattisciPulsanti();

    LeggiImpostazioni(ini, stato);
    // Said once: otherwise the teacher finds her settings gone without knowing why.
    if (const QString motivo = ini.MotivoNonLetto(); !motivo.isEmpty())
        piattaforma.Messaggio(QStringLiteral("Non ho letto le impostazioni di «%1»: %2. Uso quelle di partenza.")
                                  .arg(QDir::toNativeSeparators(ini.IniPath()), motivo),
                              Icona::Avviso);
    stato.Maiuscolo = !stato.Minuscole;
    stato.AnimaTessere = true;
    stato.SuoniAttivi = true;

    // A card left unsaved by a crash comes before the one asked for.
    if (!recupero->Offri())
        ApriRigaDiComando(argomenti);
}

void Form1::AppiattisciPulsanti()
{
    // Geometry here is in pixels already, so the buttons keep their design height at any dpi.
    for (QAbstractButton *pulsante : findChildren<QAbstractButton *>()) {
        RitagliaBordo(pulsante, 1);
        BordoPiatto(pulsante);
    }
}

void Form1::ApriRigaDiComando(const QStringList &argomenti)
{
    // Joined again, so an unquoted path with spaces split by the caller still names one file.
    QString percorso = argomenti.join(u' ').trimmed();
    if (percorso.isEmpty()) {
        if (stato.ContaAvvii == 0)
            SchedaCarica(QString());
        return;
    }
    if (percorso.startsWith(u'"'))
        percorso.remove(0, 1);
    if (percorso.endsWith(u'"'))
        percorso.chop(1);
    if (EsisteFile(percorso))
        SchedaCarica(percorso);
}

bool Form1::Form_QueryUnload()
{
    // With the exit locked, no stray key of a child's ends the lesson: only a click does.
    if (stato.Blocco && stato.ModoProgetto == 0 && !piattaforma.ConfermaConClic(QStringLiteral("Vuoi uscire da Velumbo?")))
        return false;
    // The icon being drawn is asked about first; Annulla there keeps the program open.
    return pixelotto->Chiudi() && CheckChange();
}

void Form1::Form_Unload()
{
    scaricata = true;
    // Stops any animation under way: nobody is left to watch it.
    ++generazioneTessere;
    lavagna->Interrompi();
    // Closed here, by the program: the palette's own close would ask about the drawing.
    lavagna->ChiudiTavolozza();
    // A drawing that could not be kept before gets its last try.
    lavagna->ConservaDisegno();
    hide();
    ScriviImpostazioni(ini, stato);
    QFile::remove(stato.FileTemporaneo);
    recupero->Togli();
    for (QWidget *finestra : QApplication::topLevelWidgets())
        if (finestra != this)
            finestra->close();
    QCoreApplication::quit();
}
