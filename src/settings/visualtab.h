#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QStringList>

#include "aspetto/colori.h"

class QImage;
class QPainter;
class QPalette;

// The colours of the strip: the row's background is the container's, tabs and edges take the
// system's 3-D colours.
struct ColoriTab {
    QColor sfondo;        // behind the tabs: the container's background
    QColor luce3D;        // unselected tabs and the inner light edges
    QColor ombraPulsante; // button shadow
    QColor ombraScura;    // 3-D dark shadow

    // 3-D light is the palette's Midlight, button shadow its Dark, dark shadow its Shadow.
    static ColoriTab DaTavolozza(const QPalette &tavolozza, const QColor &sfondo);
};

// Where the tabs lie, tabs numbered from 1: larghezze holds each caption's width.
namespace GeometriaTab {
inline constexpr int AltoRiga = 3;   // top of an unselected tab; presses above are ignored
inline constexpr int Base = 21;      // bottom of the row, top of the panel; presses below are ignored
inline constexpr int Margine = 3;    // left edge of the first tab
inline constexpr int Imbottitura = 8; // between a tab's edges and its caption
inline constexpr int Spazio = 2;     // after each tab
inline constexpr int Rialzo = 3;     // the selected tab's extra width on each side

int Inizio(const QList<int> &larghezze, int tab);
int Fine(const QList<int> &larghezze, int tab);
// The tab a press selects, 0 for none: a tab reaches from its left edge (the first from the
// box's edge) to the next tab's left edge, gap included.
int Colpito(const QList<int> &larghezze, QPoint punto);
} // namespace GeometriaTab

// The panel's shading: from row 21 down every channel of colore is darkened by y × multi.
void FadeBar(QImage &immagine, Colore colore, double multi);

// A tab strip painted into its box's persistent image: a row of flat tabs across the top, the
// selected one white with an orange stripe, over a softly shaded panel. It owns no pages: the
// owner shows the controls of SelectedTab() after every selection.
class VisualTab {
public:
    VisualTab(const QFont &carattere, const QColor &testo, const ColoriTab &colori);

    void TabsName(const QStringList &nomi);
    // The image must outlive the strip; it is painted at once with the given tab selected.
    void Init(QImage &immagine, int numeroTab, int selezionata);
    void SelectTab(int tab);
    int SelectedTab() const { return selezionata; }
    // A press of any button: true when it selected a tab and the image was repainted.
    bool Premuto(QPoint punto);

private:
    bool DrawTabs(int richiesta, QPoint punto);
    void DisegnaTab(QPainter &pittore, int tab) const;
    void DisegnaSelezionata(QPainter &pittore, int tab) const;
    void DisegnaPannello(QPainter &pittore) const;

    QFont carattere;
    QColor testo;
    ColoriTab colori;
    QStringList nomi;
    QList<int> larghezze;
    int altezzaTesto = 0;
    QImage *immagine = nullptr;
    int numeroTab = 0;
    int selezionata = 0;
};
