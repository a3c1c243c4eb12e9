/*
 * Paints the form's background and its own minimize and close glyphs, and handles the mouse on
 * that frame. SfondoForm sets the base colour and the shaded bands at the top and bottom edges.
 * DisegnaGlifi recolours the glyphs as the pointer passes over them. Form_MouseUp closes or
 * minimizes on a click inside a glyph box, and in mode 1 it shows a context menu on a right click.
 */
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "aspetto/glifi.h"
#include "cards/condivisionescheda.h"
#include "cards/foglioscheda.h"
#include "cards/form1.h"
#include "cards/pontescheda.h"
#include "drawing/lavagnadisegno.h"
#include "model/statoprogramma.h"

namespace {
const QColor GrigioGlifi = AQColor(0x949494);
const QColor RossoGlifi = AQColor(0x0000FF);
} // namespace

void Form1::SfondoForm(Colore colore)
{
    coloreSfondo = colore;
    // The bands list holds one colour per pixel row, going from a darker shade into the base. They
    // are drawn inward from both the top and the bottom edges.
    bandeSfondo = CalcolaSfumatura(VariaColore(colore, -60), colore, 30, 0);
    coloreRiduci = coloreChiudi = GrigioGlifi;
    update();
}

void Form1::DisegnaGlifi(const QColor &riduci, const QColor &chiudi)
{
    coloreRiduci = riduci;
    coloreChiudi = chiudi;
    // Only the two glyph boxes are repainted, not the whole form.
    update(RettRiduci.AQRect().united(RettChiudi.AQRect()));
}

// Painted anew each time, in the screen's own pixels: a kept full-screen picture would cost
// 33 MB and a copy of every pixel on a 4K screen.
void Form1::DipingiSfondo(QPainter &pittore)
{
    pittore.fillRect(rect(), AQColor(coloreSfondo));
    // One-pixel rows as fills: a pen line costs many times more and this runs before the first frame.
    for (int i = 0; i < bandeSfondo.size(); ++i) {
        pittore.fillRect(0, i, width(), 1, AQColor(bandeSfondo[i]));
        pittore.fillRect(0, height() - i, width(), 1, AQColor(bandeSfondo[i]));
    }

    // The two glyph frames are measured from the right edge of the screen, at 22 and 44 pixels in.
    const int w = screen()->geometry().width();
    pittore.setPen(GrigioGlifi);
    pittore.setBrush(Qt::NoBrush);
    for (const QRect &riquadro : {QRect(w - 22, 2, 19, 19), QRect(w - 44, 2, 19, 19)})
        pittore.drawRoundedRect(riquadro, 3.5, 3.5);
    DisegnaGlifo(pittore, RettRiduci.AQRect(), Glifo::Riduci, coloreRiduci);
    DisegnaGlifo(pittore, RettChiudi.AQRect(), Glifo::Chiudi, coloreChiudi);
}

void Form1::Form_MouseMove(int, int, int x, int y)
{
    const QPoint p(x, y);
    // The glyph under the pointer turns red. Within the top 35 pixels but off both glyphs, both
    // turn grey; further down nothing is repainted.
    if (RettRiduci.Contiene(p))
        DisegnaGlifi(RossoGlifi, GrigioGlifi);
    else if (RettChiudi.Contiene(p))
        DisegnaGlifi(GrigioGlifi, RossoGlifi);
    else if (y < 35)
        DisegnaGlifi(GrigioGlifi, GrigioGlifi);
}

void Form1::Form_MouseUp(int pulsante, int, int x, int y)
{
    if (pulsante == Qt::RightButton) {
        if (stato.ModoProgetto != 1)
            return;
        // Choices are matched by their position in this list, counted from 1 with the separators
        // included.
        const int scelta = MostraMenu(x, y,
                                      {QStringLiteral("Cambia disegno"), QStringLiteral("-"), QStringLiteral("Crea icone..."),
                                       QStringLiteral("-"), QStringLiteral("Condividi scheda..."),
                                       QStringLiteral("Stampa scheda...")});
        // After a background is added, the Ck2 checkbox is ticked if it was not already.
        if (scelta == 1 && lavagna->SfondoAggiungi() && !Ck2->isChecked())
            Ck2->click();
        else if (scelta == 3)
            AvviaIcone();
        else if (scelta == 5)
            CondividiScheda(stato, piattaforma, *ponte);
        else if (scelta == 6)
            StampaScheda(stato, piattaforma, *ponte);
        return;
    }
    const QPoint p(x, y);
    // Any button other than the right one acts only inside a glyph box, by the stricter
    // ContieneStretto test.
    if (RettChiudi.ContieneStretto(p))
        close();
    else if (RettRiduci.ContieneStretto(p))
        showMinimized();
}
