// velumbo-scheda: shows a card file as JSON, builds a card file from JSON, makes and opens card
// packages, and prints a card's worksheet to PDF.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "piattaforma/piattaformaqt.h"
#include "cardtool/schedajson.h"
#include "fogli/disegnofoglio.h"
#include "fogli/impaginazionefoglio.h"
#include "model/errorifile.h"
#include "model/lettorescheda.h"
#include "model/scrittorescheda.h"
#include "pacchetto/pacchettoscheda.h"

namespace {
// The usage text. It is printed on stdout for --help or -h, and on stderr after a command line
// that matches no command.
const char Uso[] =
    "Uso:\n"
    "  velumbo-scheda mostra SCHEDA.crd             stampa la scheda in JSON\n"
    "  velumbo-scheda crea SCHEDA.json SCHEDA.crd   crea la scheda dal JSON\n"
    "  velumbo-scheda pacchetto SCHEDA.crd USCITA.crdz\n"
    "                                               mette la scheda, le sue immagini e il suo\n"
    "                                               disegno in un pacchetto\n"
    "  velumbo-scheda apri-pacchetto PACCHETTO.crdz CARTELLA\n"
    "                                               apre il pacchetto nella CARTELLA, disposta\n"
    "                                               come la cartella di Velumbo (Schede, Icone,\n"
    "                                               Disegni)\n"
    "  velumbo-scheda foglio SCHEDA.crd USCITA.pdf --tipo caselle|ricalco|tessere\n"
    "                 [--minuscole] [--prima-lettera] [--due-copie]\n"
    "                                               stampa la scheda come foglio di esercizi\n"
    "\n"
    "Il JSON ha i campi della testata (Firma, Versione, Testi, AnimaApertura, Colori,\n"
    "AltezzaRighe, ImmagineSfondo, NumeroRighe, MaiuscoloScheda) e delle righe\n"
    "(Immagini, Parole). I campi assenti prendono i valori di una scheda nuova;\n"
    "NumeroRighe è sempre il numero di elementi di Immagini e Parole.\n"
    "\n"
    "Una scheda trova le sue immagini rispetto alla cartella sopra la sua\n"
    "(..\\Icone\\gatto.png per una scheda in Schede).\n";

// Prints the message on stderr after the tool's name and returns 1, so each command can return it
// straight as the exit code.
int Errore(const QString &descrizione)
{
    std::fprintf(stderr, "velumbo-scheda: %s\n", qUtf8Printable(descrizione));
    return 1;
}

// Reads the card and writes it to stdout as indented JSON. A read error gives exit code 1 and
// leaves stdout empty.
int Mostra(const QString &percorsoScheda)
{
    const LetturaScheda lettura = LettoreScheda(percorsoScheda).Leggi();
    if (!lettura.errore.isEmpty())
        return Errore(QStringLiteral("impossibile leggere «%1»: %2").arg(percorsoScheda, lettura.errore));
    const QByteArray json = QJsonDocument(SchedaInJson(lettura.testata, lettura.righe)).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

// Each step can stop with its own message and exit code 1: opening the file, parsing it, the top
// level not being an object, a bad field. All of these happen before the card file is opened for
// writing.
int Crea(const QString &percorsoJson, const QString &percorsoScheda)
{
    QFile file(percorsoJson);
    if (!file.open(QIODevice::ReadOnly))
        return Errore(QStringLiteral("impossibile leggere «%1»: %2")
                          .arg(percorsoJson, DescrizioneErroreFile(file, percorsoJson, false)));
    QJsonParseError analisi;
    const QJsonDocument documento = QJsonDocument::fromJson(file.readAll(), &analisi);
    if (analisi.error != QJsonParseError::NoError)
        return Errore(QStringLiteral("«%1» non è un JSON valido (posizione %2).").arg(percorsoJson).arg(analisi.offset));
    if (!documento.isObject())
        return Errore(QStringLiteral("«%1» deve contenere un oggetto JSON.").arg(percorsoJson));
    const LetturaScheda scheda = SchedaDaJson(documento.object());
    if (!scheda.errore.isEmpty())
        return Errore(QStringLiteral("%1: %2").arg(percorsoJson, scheda.errore));
    const QString errore = ScrittoreScheda(percorsoScheda).Scrivi(scheda.testata, scheda.righe);
    if (!errore.isEmpty())
        return Errore(QStringLiteral("impossibile scrivere «%1»: %2").arg(percorsoScheda, errore));
    return 0;
}
// Missing pictures only produce a warning listing them. The package is still made, and only a
// failure of CreaPacchetto gives exit code 1.
int Pacchetto(const QString &percorsoScheda, const QString &uscita)
{
    // A card in F/Schede names its pictures from F.
    const QString base = QFileInfo(percorsoScheda).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    const QStringList mancanti = ImmaginiMancanti(percorsoScheda, base);
    if (!mancanti.isEmpty())
        std::fprintf(stderr, "velumbo-scheda: il pacchetto sarà senza %s\n", qUtf8Printable(mancanti.join(QStringLiteral(", "))));
    const QString errore = CreaPacchetto(percorsoScheda, base, uscita);
    if (!errore.isEmpty())
        return Errore(QStringLiteral("impossibile creare «%1»: %2").arg(uscita, errore));
    return 0;
}

// On success the path of the extracted card goes to stdout with the platform's separators, and
// nothing else is printed.
int Apri(const QString &pacchetto, const QString &cartella)
{
    const PacchettoAperto aperto = ApriPacchetto(pacchetto, cartella);
    if (!aperto.errore.isEmpty())
        return Errore(aperto.errore);
    std::printf("%s\n", qUtf8Printable(QDir::toNativeSeparators(aperto.scheda)));
    return 0;
}
// --tipo may appear anywhere among the options but must be followed by one of the three names.
// That name's index in tipi becomes the TipoFoglio value: caselle 0, ricalco 1, tessere 2.
int StampaFoglio(const QString &percorsoScheda, const QString &uscita, const QStringList &opzioni)
{
    OpzioniFoglio scelte;
    const qsizetype tipo = opzioni.indexOf(QStringLiteral("--tipo"));
    const QStringList tipi = {QStringLiteral("caselle"), QStringLiteral("ricalco"), QStringLiteral("tessere")};
    // When --tipo is the last option, value() returns an empty string, which no type name matches,
    // so this error is reported.
    if (tipo < 0 || !tipi.contains(opzioni.value(tipo + 1)))
        return Errore(QStringLiteral("manca --tipo caselle, ricalco o tessere"));
    scelte.tipo = TipoFoglio(tipi.indexOf(opzioni.value(tipo + 1)));
    for (qsizetype i = 0; i < opzioni.size(); ++i) {
        // Only the first --tipo and the word after it are skipped. A second --tipo, or any other
        // unknown word, falls through to the unrecognised-option error.
        if (i == tipo || i == tipo + 1)
            continue;
        if (opzioni[i] == u"--minuscole")
            scelte.minuscole = true;
        else if (opzioni[i] == u"--prima-lettera")
            scelte.primaLettera = true;
        else if (opzioni[i] == u"--due-copie")
            scelte.copie = 2;
        else
            return Errore(QStringLiteral("opzione non riconosciuta: %1").arg(opzioni[i]));
    }
    const LetturaScheda lettura = LettoreScheda(percorsoScheda).Leggi();
    if (!lettura.errore.isEmpty())
        return Errore(QStringLiteral("impossibile leggere «%1»: %2").arg(percorsoScheda, lettura.errore));
    // A card in F/Schede names its pictures from F.
    const QString base = QFileInfo(percorsoScheda).absoluteDir().absoluteFilePath(QStringLiteral(".."));
    // The card is read and the pictures are resolved only after every option is valid, so an
    // option mistake never touches the card file.
    const SchedaStampabile scheda = SchedaDaStampare(lettura.testata, lettura.righe, base);
    const Foglio foglio = ImpaginaFoglio(scheda.titolo, scheda.righe, scelte, AreaPdfMm, MisuraFoglio);
    // DocumentoPdf returns a message only when writing the PDF fails. An empty optional means the
    // file was written.
    if (const std::optional<QString> errore =
            PiattaformaQt::DocumentoPdf(uscita, int(foglio.pagine.size()), PagineFoglio(foglio, scheda)))
        return Errore(*errore);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    // A sheet is painted with fonts, which take a GUI application; it needs no screen.
    const bool foglio = argc > 1 && qstrcmp(argv[1], "foglio") == 0;
    // A platform chosen by the user in the environment is kept. The offscreen one is set only when
    // none is given.
    if (foglio && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> applicazione =
        foglio ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Without the program name, each command matches on its name and an exact argument count.
    // Missing or extra arguments fall through to the usage text.
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    if (argomenti == QStringList{QStringLiteral("--help")} || argomenti == QStringList{QStringLiteral("-h")}) {
        std::fputs(Uso, stdout);
        return 0;
    }
    if (argomenti.size() == 2 && argomenti[0] == u"mostra")
        return Mostra(argomenti[1]);
    if (argomenti.size() == 3 && argomenti[0] == u"crea")
        return Crea(argomenti[1], argomenti[2]);
    if (argomenti.size() == 3 && argomenti[0] == u"pacchetto")
        return Pacchetto(argomenti[1], argomenti[2]);
    if (argomenti.size() == 3 && argomenti[0] == u"apri-pacchetto")
        return Apri(argomenti[1], argomenti[2]);
    // foglio is the same test on the first argument. Only the two paths are fixed, and anything
    // after them goes to StampaFoglio to be checked.
    if (argomenti.size() >= 3 && foglio)
        return StampaFoglio(argomenti[1], argomenti[2], argomenti.mid(3));
    // An empty command line prints only the usage. Otherwise the unrecognised words are reported
    // first. Both cases exit with 1.
    if (!argomenti.isEmpty())
        Errore(QStringLiteral("comando non riconosciuto: %1").arg(argomenti.join(u' ')));
    std::fputs(Uso, stderr);
    return 1;
}
