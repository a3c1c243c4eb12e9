#include "drawing/riempimento.h"

#include <algorithm>
#include <vector>

#include "drawing/strumentidisegno.h"

void RiempiArea(QImage &immagine, QPoint punto, Colore colore)
{
    if (!immagine.rect().contains(punto))
        return;
    if (immagine.format() != FormatoDisegno)
        immagine.convertTo(FormatoDisegno);
    const int larghezza = immagine.width();
    const int altezza = immagine.height();
    const qsizetype passoRiga = immagine.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb *const pixel = reinterpret_cast<QRgb *>(immagine.bits());
    const QRgb vecchio = pixel[punto.y() * passoRiga + punto.x()];
    const QRgb nuovo = AQColor(colore).rgb();
    if (vecchio == nuovo)
        return;

    // Each seed is one pixel of a run still to fill, with the filled run it was found from on the
    // row behind it (y - verso). A popped run is widened to its ends and filled; the runs of the old
    // colour touching it become seeds: ahead all along it, behind only beyond the run it came from.
    struct Seme {
        int x, y;
        int origineSinistra, origineDestra;
        int verso;
    };
    std::vector<Seme> semi{{punto.x(), punto.y(), 0, -1, 0}};
    const auto cercaSemi = [&](int y, int da, int a, int sinistra, int destra, int verso) {
        if (y < 0 || y >= altezza)
            return;
        const QRgb *riga = pixel + y * passoRiga;
        for (int x = da; x <= a; ++x) {
            if (riga[x] != vecchio)
                continue;
            semi.push_back({x, y, sinistra, destra, verso});
            while (x < a && riga[x + 1] == vecchio)
                ++x;
        }
    };
    while (!semi.empty()) {
        const Seme seme = semi.back();
        semi.pop_back();
        QRgb *riga = pixel + seme.y * passoRiga;
        if (riga[seme.x] != vecchio)
            continue;
        int sinistra = seme.x;
        while (sinistra > 0 && riga[sinistra - 1] == vecchio)
            --sinistra;
        int destra = seme.x;
        while (destra < larghezza - 1 && riga[destra + 1] == vecchio)
            ++destra;
        std::fill(riga + sinistra, riga + destra + 1, nuovo);
        if (seme.verso == 0) {
            cercaSemi(seme.y - 1, sinistra, destra, sinistra, destra, -1);
            cercaSemi(seme.y + 1, sinistra, destra, sinistra, destra, 1);
            continue;
        }
        cercaSemi(seme.y + seme.verso, sinistra, destra, sinistra, destra, seme.verso);
        const int indietro = seme.y - seme.verso;
        cercaSemi(indietro, sinistra, seme.origineSinistra - 1, sinistra, destra, -seme.verso);
        cercaSemi(indietro, seme.origineDestra + 1, destra, sinistra, destra, -seme.verso);
    }
}
