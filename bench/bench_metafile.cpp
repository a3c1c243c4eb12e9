// The worst metafiles an outsider's tests found (100,000 rectangles over the whole frame, a
// zig-zag of a million points, a polygon of a million points along one row, 100 texts of 30,000
// spaced letters), each read as the program reads it: as a line picture, in
// Pixelotto's fitting to 32 x 32 and as a colouring page. Prints the median and worst time of
// five reads; each read holds the event loop, which should never be held for a second.
//
// Usage: bench_metafile. Run it offscreen and under a real X server.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

#include "cards/immaginariga.h"
#include "drawing/immaginebase.h"
#include "iconeditor/fileicona.h"
#include "support/metafileostili.h"

namespace {
constexpr int Volte = 5;

void Misura(QTextStream &uscita, const QString &nome, const std::function<bool()> &leggi)
{
    QList<double> tempi;
    bool letta = false;
    for (int i = 0; i < Volte; ++i) {
        QElapsedTimer orologio;
        orologio.start();
        letta = leggi();
        tempi.append(orologio.nsecsElapsed() / 1e6);
    }
    std::sort(tempi.begin(), tempi.end());
    uscita << QStringLiteral("%1 median %2 ms, worst %3 ms (%4)\n")
                  .arg(nome, -44)
                  .arg(tempi[Volte / 2], 0, 'f', 1)
                  .arg(tempi.last(), 0, 'f', 1)
                  .arg(letta ? QStringLiteral("drawn") : QStringLiteral("refused"));
    uscita.flush();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    QTextStream uscita(stdout);
    uscita << "platform " << QGuiApplication::platformName() << '\n';
    QTemporaryDir cartella;
    const QList<std::pair<QString, QByteArray>> file{{QStringLiteral("rettangoli.wmf"), RettangoliATuttoCampo(99'990)},
                                                     {QStringLiteral("zigzag.wmf"), ZigZag(1'000'000)},
                                                     {QStringLiteral("poligono.wmf"), PoligonoFitto(1'000'000)},
                                                     {QStringLiteral("testo.wmf"), TestoFitto(100, 30'000)}};
    for (const auto &[nome, dati] : file) {
        const QString percorso = cartella.filePath(nome);
        QFile scritto(percorso);
        if (!scritto.open(QIODevice::WriteOnly) || scritto.write(dati) != dati.size())
            return 1;
        scritto.close();
        uscita << nome << ", " << dati.size() / 1024 << " KB\n";
        QWidget riga;
        riga.resize(700, 55);
        Misura(uscita, QStringLiteral("  line picture (55-pixel line)"), [&] {
            ImmagineRiga immagine(&riga);
            return immagine.Carica(percorso);
        });
        Misura(uscita, QStringLiteral("  Pixelotto, Adatta immagine"),
               [&] { return !AdattaFileInIcona(percorso, 0).icona.isNull(); });
        Misura(uscita, QStringLiteral("  colouring page (920 x 615 card area)"),
               [&] { return !LeggiImmagineBase(percorso, QSize(920, 615)).immagine.isNull(); });
    }
    return 0;
}
