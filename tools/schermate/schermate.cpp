// Builds the real card screen on a copy of the sample content, brings it to each state the
// help shows and saves the screen as a PNG in the folder given. One function per screenshot.
//
//   velumbo-schermate CARTELLA [NOME...]
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

#include "about/finestraguida.h"
#include "about/frmsplash.h"
#include "piattaforma/ritmoanimazioni.h"
#include "formati/wrini.h"
#include "aspetto/zoom.h"
#include "cards/form1.h"
#include "cards/pixelottoscheda.h"
#include "cards/riga.h"
#include "drawing/frmtoolbox.h"
#include "drawing/lavagnadisegno.h"
#include "drawing/superficiedisegno.h"
#include "iconeditor/frmedit.h"
#include "model/cartelle.h"
#include "model/generatorecasuale.h"
#include "model/statoprogramma.h"
#include "settings/frmsetting.h"
#include "support/fakepiattaforma.h"

namespace {
const QString Scheda = QStringLiteral("Animali.crd");
// The card's own page, the only one in the folder: the card shows it, as the help says a sample
// card does, and every screenshot agrees with the others from run to run.
const QString Disegno = QStringLiteral("la fattoria");

void AttendiFinestra(QWidget *finestra)
{
    if (!QTest::qWaitForWindowExposed(finestra))
        std::fprintf(stderr, "la finestra %s non si è mai vista\n", finestra->metaObject()->className());
}

void CopiaCartella(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    for (const QFileInfo &voce : QDir(da).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (voce.isDir())
            CopiaCartella(voce.filePath(), QDir(a).filePath(voce.fileName()));
        else
            QFile::copy(voce.filePath(), QDir(a).filePath(voce.fileName()));
    }
}

// The card screen on its own base folder, answered by the scripted platform services, with a
// sample card open.
struct Banco {
    Banco()
    {
        RitmoAnimazioni::ImpostaAttivo(false);
        for (const char *cartella : {"Schede", "Icone"})
            CopiaCartella(QStringLiteral(VELUMBO_DATI "/") + QLatin1String(cartella), base.filePath(QLatin1String(cartella)));
        QDir().mkpath(base.filePath(QStringLiteral("Disegni")));
        QFile::copy(QStringLiteral(VELUMBO_DATI "/Disegni/") + Disegno + QStringLiteral(".gif"),
                    base.filePath(QStringLiteral("Disegni/")) + Disegno + QStringLiteral(".gif"));
        PreparaCartelle(stato, base.path());
        ini = std::make_unique<WRini>(base.path());
        QFile file(ini->IniPath());
        if (file.open(QIODevice::WriteOnly))
            file.write("[PATH]\r\nCount=1\r\n");
        file.close();
        form = std::make_unique<Form1>(stato, piattaforma, *ini);
        form->Form_Load({stato.CartellaSchede + Scheda});
        AttendiFinestra(form.get());
    }

    // Types as the keyboard does, to whatever has the focus.
    void Digita(const QString &testo)
    {
        for (const QChar c : testo)
            QTest::keyClick(form->windowHandle(), c.toLatin1());
    }

    // The word of line k, one letter at a time.
    void CompletaRiga(int k)
    {
        form->SelezionaRiga(k);
        Digita(form->PicLine[k]->parola);
    }

    void Clic(QWidget *finestra, QPoint punto, Qt::KeyboardModifiers modificatori = {})
    {
        QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, modificatori, punto);
    }

    // A colour of the palette's grid, column and row as the child sees them.
    void ScegliColore(int colonna, int riga)
    {
        auto *tavolozza = form->findChild<FrmToolBox *>();
        const QWidget *griglia = tavolozza->findChild<QWidget *>(QStringLiteral("PicPal"));
        const QPoint cella(griglia->width() * (2 * colonna + 1) / 16, griglia->height() * (2 * riga + 1) / 4);
        Clic(tavolozza, griglia->mapTo(tavolozza, cella));
    }

    // A click with the current tool at a point of the page.
    void ClicSulDisegno(QPoint punto)
    {
        QWidget *superficie = form->Lavagna()->Superficie();
        Clic(form.get(), superficie->mapTo(form.get(), punto));
    }

    // A picture taken while a modal window was up, which is gone by the time the screen is read.
    QPixmap scattata;
    QTemporaryDir base;
    StatoProgramma stato;
    FakePiattaforma piattaforma;
    std::unique_ptr<WRini> ini;
    std::unique_ptr<Form1> form;
};

// The points inside the page's shapes, as the page's source lists them.
QList<QPoint> Semi()
{
    QFile file(QStringLiteral(VELUMBO_DISEGNI_SORGENTE "/") + Disegno + QStringLiteral(".semi"));
    QList<QPoint> punti;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return punti;
    static const QRegularExpression riga(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch trovato = riga.match(QString::fromUtf8(file.readLine()));
        if (trovato.hasMatch())
            punti.append(QPoint(trovato.captured(1).toInt(), trovato.captured(2).toInt()));
    }
    return punti;
}

// The card in play: the tiles at the top, the first word begun.
QWidget *Gioco(Banco &banco)
{
    banco.form->SelezionaRiga(0);
    banco.Digita(banco.form->PicLine[0]->parola.left(2));
    return nullptr;
}

// Two words finished: their lines are gone and the page shows through where they lay.
QWidget *RigaCompletata(Banco &banco)
{
    banco.CompletaRiga(2);
    banco.CompletaRiga(3);
    banco.form->SelezionaRiga(0);
    banco.Digita(banco.form->PicLine[0]->parola.left(1));
    return nullptr;
}

// Project mode: the whole toolbar, the words in view.
QWidget *Progetto(Banco &banco)
{
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    return nullptr;
}

// Every word finished: the palette is open and the child has coloured part of the page.
QWidget *Tavolozza(Banco &banco)
{
    for (int k = 0; k < banco.form->NumeroRighe(); ++k)
        banco.CompletaRiga(k);
    const QList<QPoint> semi = Semi();
    // Colours of the grid, column and row, one after the other.
    const QList<QPoint> colori{{3, 1}, {6, 1}, {1, 1}, {7, 1}, {2, 1}, {4, 1}, {5, 1}, {3, 0}};
    for (qsizetype i = 0; i < semi.size() && i < 2 * colori.size(); i += 2) {
        banco.ScegliColore(colori[i / 2].x(), colori[i / 2].y());
        banco.ClicSulDisegno(semi[i]);
    }
    return nullptr;
}

// The About box over the card, as the help menu opens it.
QWidget *Info(Banco &banco)
{
    Gioco(banco);
    auto *info = new frmSplash(banco.form.get(), banco.piattaforma);
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->show();
    AttendiFinestra(info);
    return info;
}

// The help window at its contents, to check how the pages read; not itself in the help.
QWidget *Guida(Banco &banco)
{
    FinestraGuida *guida = MostraGuida(banco.form.get());
    AttendiFinestra(guida);
    return guida;
}

// The settings dialog at a page, opened with F12 in project mode.
QWidget *ImpostazioniAllaPagina(Banco &banco, int pagina)
{
    Progetto(banco);
    banco.piattaforma.dialogoAperto = [&banco, pagina](QDialog &dialogo) {
        if (auto *impostazioni = qobject_cast<frmSetting *>(&dialogo))
            impostazioni->MostraPagina(pagina);
        dialogo.show();
        AttendiFinestra(&dialogo);
        QTest::qWait(300);
        const QRect zona = dialogo.frameGeometry();
        banco.scattata = dialogo.screen()->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height());
    };
    QTest::keyClick(banco.form->windowHandle(), Qt::Key_F12);
    return nullptr;
}

QWidget *Impostazioni(Banco &banco) { return ImpostazioniAllaPagina(banco, 1); }
// The zoom's page, to look at; not in the help.
QWidget *ImpostazioniSchermo(Banco &banco) { return ImpostazioniAllaPagina(banco, 4); }

// Pixelotto over project mode, with a line picture fitted into an icon.
QWidget *Pixelotto(Banco &banco)
{
    Progetto(banco);
    banco.form->AvviaIcone();
    FrmEdit *editor = &banco.form->Pixelotto().Editor();
    editor->CaricaImmagine(banco.stato.CartellaIcone + QStringLiteral("sole.png"));
    AttendiFinestra(editor);
    return editor;
}

struct Schermata {
    // Brings the screen to its state; returns the window to take, or nothing for the whole screen.
    std::function<QWidget *(Banco &)> prepara;
    bool nellaGuida = true; // made when no name is given
};

const std::map<QString, Schermata> Schermate{
    {QStringLiteral("gioco"), {Gioco}},
    {QStringLiteral("riga-completata"), {RigaCompletata}},
    {QStringLiteral("progetto"), {Progetto}},
    {QStringLiteral("tavolozza"), {Tavolozza}},
    {QStringLiteral("info"), {Info}},
    {QStringLiteral("impostazioni"), {Impostazioni}},
    {QStringLiteral("impostazioni-schermo"), {ImpostazioniSchermo, false}},
    {QStringLiteral("pixelotto"), {Pixelotto}},
    {QStringLiteral("guida"), {Guida, false}},
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication applicazione(argc, argv);
    // As the program does: at 1024 x 768, the help's size, this changes nothing.
    Zoom::Applica(Zoom::Automatico);
    const QStringList argomenti = QApplication::arguments().mid(1);
    if (argomenti.isEmpty()) {
        std::fputs("uso: velumbo-schermate CARTELLA [NOME...]\n", stderr);
        return 2;
    }
    const QDir uscita(argomenti.first());
    QStringList nomi = argomenti.mid(1);
    if (nomi.isEmpty())
        for (const auto &[nome, schermata] : Schermate)
            if (schermata.nellaGuida)
                nomi.append(nome);
    for (const QString &nome : nomi) {
        const auto schermata = Schermate.find(nome);
        if (schermata == Schermate.end()) {
            std::fprintf(stderr, "schermata sconosciuta: %s\n", qPrintable(nome));
            return 2;
        }
        // The same tiles, colours and page on every run.
        GeneratoreCasuale::Programma().Fissa(1);
        Banco banco;
        QWidget *finestra = schermata->second.prepara(banco);
        // Lets the last repaints reach the screen before it is read.
        QTest::qWait(300);
        const QRect zona = finestra ? finestra->frameGeometry() : banco.form->screen()->geometry();
        const QPixmap immagine = !banco.scattata.isNull()
                                     ? banco.scattata
                                     : banco.form->screen()->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height());
        const QString file = uscita.filePath(nome + QStringLiteral(".png"));
        if (!immagine.save(file)) {
            std::fprintf(stderr, "non riesco a scrivere %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
