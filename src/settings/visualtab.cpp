/*
 * Draws a tab strip into an image it borrows. The geometry functions place tab n from the measured
 * name widths, and TabsName measures the names. Init attaches the image and draws the first
 * selection; SelectTab and Premuto redraw the whole strip around the chosen tab. Each redraw fills
 * the background, shades the panel, draws the unselected tabs from last to first, then the panel
 * border, and last the selected tab, widened by Rialzo on both sides.
 */
#include "settings/visualtab.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "aspetto/arrotonda.h"

using namespace GeometriaTab;

namespace {
constexpr Colore QuasiBianco = 0xFCFCFC;
const QColor Bianco(255, 255, 255);
const QColor Arancio(255, 200, 60);

// A line leaves out its end point, as the platform's lines do; lines here are level or upright.
void Linea(QPainter &pittore, int x1, int y1, int x2, int y2, const QColor &colore)
{
    // Each step is -1, 0 or 1; a zero-length line draws nothing.
    const int passoX = (x2 > x1) - (x2 < x1), passoY = (y2 > y1) - (y2 < y1);
    if (passoX == 0 && passoY == 0)
        return;
    // Pulls the end back one pixel: Linea(0, 5, 10, 5) fills x 0 to 9.
    x2 -= passoX;
    y2 -= passoY;
    pittore.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), colore);
}

// A filled box includes both corners.
void Riquadro(QPainter &pittore, int x1, int y1, int x2, int y2, const QColor &colore)
{
    // A QRect built from two points includes both, so Riquadro(0, 0, 3, 3) fills 4 by 4 pixels.
    pittore.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colore);
}
} // namespace

ColoriTab ColoriTab::DaTavolozza(const QPalette &tavolozza, const QColor &sfondo)
{
    // Only the background is given; the three edge colours come from the palette.
    return {sfondo, tavolozza.color(QPalette::Midlight), tavolozza.color(QPalette::Dark),
            tavolozza.color(QPalette::Shadow)};
}

int GeometriaTab::Inizio(const QList<int> &larghezze, int tab)
{
    int x = Margine;
    for (int j = 1; j < tab; ++j)
        x += larghezze.value(j - 1) + 2 * Imbottitura + Spazio;
    return x;
}

int GeometriaTab::Fine(const QList<int> &larghezze, int tab)
{
    // The next tab's Inizio lies Spazio beyond this Fine.
    return Inizio(larghezze, tab) + larghezze.value(tab - 1) + 2 * Imbottitura;
}

int GeometriaTab::Colpito(const QList<int> &larghezze, QPoint punto)
{
    // Points above AltoRiga or below Base, both inclusive, hit no tab.
    if (punto.y() > Base || punto.y() < AltoRiga)
        return 0;
    int fine = Margine;
    for (int tab = 1; tab <= larghezze.size(); ++tab) {
        fine += larghezze[tab - 1] + 2 * Imbottitura + Spazio;
        // Each tab's zone also covers the gap after it, and tab 1's covers everything left of it.
        // Points beyond the last gap give 0.
        if (fine > punto.x())
            return tab;
    }
    return 0;
}

void FadeBar(QImage &immagine, Colore colore, double multi)
{
    QPainter pittore(&immagine);
    const QSize dimensione = immagine.deviceIndependentSize().toSize();
    const int larghezza = dimensione.width();
    for (int y = Base; y <= dimensione.height(); ++y) {
        // Each row darkens by y times multi. With multi 0.03 at row 100, a channel of 252 becomes
        // 249, clamped to 0–255.
        const auto canale = [&](int byte) { return std::clamp(Arrotonda(byte - y * multi), 0, 255); };
        pittore.fillRect(0, y, larghezza, 1, QColor(canale(Rosso(colore)), canale(Verde(colore)), canale(Blu(colore))));
    }
}

VisualTab::VisualTab(const QFont &carattere, const QColor &testo, const ColoriTab &colori)
    : carattere(carattere)
    , testo(testo)
    , colori(colori)
    , altezzaTesto(QFontMetrics(carattere).height())
{
}

void VisualTab::TabsName(const QStringList &nomi)
{
    this->nomi = nomi;
    larghezze.clear();
    const QFontMetrics metriche(carattere);
    for (const QString &nome : nomi)
        larghezze.append(metriche.horizontalAdvance(nome));
}

void VisualTab::Init(QImage &immagine, int numeroTab, int selezionata)
{
    this->immagine = &immagine;
    this->numeroTab = numeroTab;
    // Widths missing because TabsName got fewer names become 0; extra widths are dropped.
    larghezze.resize(numeroTab);
    // An out-of-range selection falls back to hit-testing the empty point.
    DrawTabs(selezionata, {});
}

void VisualTab::SelectTab(int tab)
{
    DrawTabs(tab, {});
}

bool VisualTab::Premuto(QPoint punto)
{
    // A request of 0 is never in range, so the point decides the tab.
    return DrawTabs(0, punto);
}

bool VisualTab::DrawTabs(int richiesta, QPoint punto)
{
    if (!immagine)
        return false;
    const int scelta = richiesta >= 1 && richiesta <= numeroTab ? richiesta : Colpito(larghezze, punto);
    // A miss leaves the image and the selection untouched, and the false result tells the caller
    // to ignore the press.
    if (scelta == 0)
        return false;

    immagine->fill(colori.sfondo);
    FadeBar(*immagine, QuasiBianco, 0.03);
    QPainter pittore(immagine);
    pittore.setFont(carattere);
    for (int tab = numeroTab; tab >= 1; --tab)
        if (tab != scelta)
            DisegnaTab(pittore, tab);
    // The panel and the selected tab come after the unselected tabs so they paint over them.
    DisegnaPannello(pittore);
    DisegnaSelezionata(pittore, scelta);
    selezionata = scelta;
    return true;
}

void VisualTab::DisegnaTab(QPainter &pittore, int tab) const
{
    const int xs = Inizio(larghezze, tab), xe = Fine(larghezze, tab);
    const QColor quasiBianco = AQColor(QuasiBianco);
    Riquadro(pittore, xs + 1, AltoRiga + 1, xe, Base, colori.luce3D);
    Linea(pittore, xs + 1, Base, xs + 1, AltoRiga, quasiBianco);
    Linea(pittore, xs + 2, AltoRiga, xe - 1, AltoRiga, quasiBianco);
    Linea(pittore, xe - 1, Base, xe - 1, AltoRiga, colori.luce3D);
    Linea(pittore, xe, Base, xe, AltoRiga + 1, colori.ombraPulsante);
    pittore.setPen(testo);
    // Two pixels lower than the selected tab's label, which lacks the +2, so unselected labels sit
    // lower. The box is one pixel wider than the measured name.
    pittore.drawText(QRect(xs + Imbottitura, 2 + Arrotonda((Base - altezzaTesto) / 2.0), larghezze.value(tab - 1) + 1, altezzaTesto),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, nomi.value(tab - 1));
}

void VisualTab::DisegnaPannello(QPainter &pittore) const
{
    const QSize dimensione = immagine->deviceIndependentSize().toSize();
    const int w = dimensione.width(), h = dimensione.height();
    Linea(pittore, 1, Base, w, Base, colori.ombraPulsante);
    Linea(pittore, 0, Base, 0, h, colori.ombraPulsante);
    // Dark outer line on the bottom and right, with a light line one pixel inside.
    Linea(pittore, 0, h - 1, w, h - 1, colori.ombraScura);
    Linea(pittore, w - 1, Base, w - 1, h - 1, colori.ombraScura);
    Linea(pittore, 1, h - 2, w - 1, h - 2, colori.luce3D);
    Linea(pittore, w - 2, Base + 1, w - 2, h - 2, colori.luce3D);
}

void VisualTab::DisegnaSelezionata(QPainter &pittore, int tab) const
{
    const int sinistra = Inizio(larghezze, tab) - Rialzo, destra = Fine(larghezze, tab) + Rialzo;
    const QColor quasiBianco = AQColor(QuasiBianco);
    // Covers the panel's top edge under the tab, so the tab opens into the panel.
    Riquadro(pittore, sinistra + 1, AltoRiga, destra - 1, Base + 1, Bianco);
    // The first tab's left edge continues the panel's border.
    if (tab == 1)
        Linea(pittore, sinistra, Base, sinistra, 2, colori.ombraPulsante);
    else
        Linea(pittore, sinistra, Base, sinistra, 1, quasiBianco);
    Linea(pittore, sinistra + 1, 1, destra - 1, 1, quasiBianco);
    // A two-row orange band marks the top of the selected tab.
    Riquadro(pittore, sinistra + 1, 2, destra - 1, 3, Arancio);
    Linea(pittore, destra, Base - 1, destra, 2, colori.ombraPulsante);
    Linea(pittore, destra - 1, Base, destra - 1, 1, colori.luce3D);
    pittore.setPen(testo);
    pittore.drawText(QRect(Inizio(larghezze, tab) + Imbottitura, Arrotonda((Base - altezzaTesto) / 2.0),
                           larghezze.value(tab - 1) + 1, altezzaTesto),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, nomi.value(tab - 1));
}
