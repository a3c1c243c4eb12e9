/*
 * Checks the help pages held under the :/help resource folder and the window that shows them.
 * Helpers list the pages, pull every double-quoted href and src out of a page's raw text and
 * resolve it against the page's qrc address, and ask a QTextBrowser which anchors a page defines.
 * The tests use them to prove that every link stays inside the resources, reaches an existing file
 * and anchor, and that every page can be reached from indice.html. The remaining tests drive the
 * window MostraGuida returns: its history buttons, Escape, and reuse of a single window per
 * parent.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "about/finestraguida.h"

namespace {
const QString Cartella = QStringLiteral(":/help");

QStringList Pagine()
{
    // Files only, sorted by name, so the data rows come in the same order on every run.
    return QDir(Cartella).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QUrl UrlPagina(const QString &nome)
{
    // The address a page has once loaded; links are resolved against it, so a relative name lands
    // in the same folder.
    return QUrl(QStringLiteral("qrc:/help/") + nome);
}

// Every address a page names: its links, pictures and style sheet.
QList<QUrl> Collegamenti(const QString &nome)
{
    // A page that cannot be read yields no links, which collegamentiRisolti then reports as a
    // failure because it demands at least one.
    QFile file(Cartella + u'/' + nome);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString testo = QString::fromUtf8(file.readAll());
    // Only double-quoted values are matched, in any letter case and with spaces allowed around the
    // equals sign; being static, the pattern is compiled once for all calls.
    static const QRegularExpression attributo(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> indirizzi;
    for (const QRegularExpressionMatch &trovato : attributo.globalMatch(testo))
        indirizzi.append(UrlPagina(nome).resolved(QUrl(trovato.captured(1))));
    return indirizzi;
}

QString FileRisorsa(const QUrl &indirizzo)
{
    // qrc:/help/x.png becomes :/help/x.png, the form QFile understands; only the path is used, so
    // any fragment is dropped.
    return u':' + indirizzo.path();
}

// The anchors a page holds, as the browser reads them: where a link ending in "#name" can land.
QSet<QString> Ancore(const QUrl &pagina)
{
    // Anchor names sit on character formats, so every fragment of every block is walked to gather
    // them.
    QTextBrowser browser;
    browser.setSource(pagina);
    QSet<QString> nomi;
    for (QTextBlock blocco = browser.document()->begin(); blocco.isValid(); blocco = blocco.next())
        for (auto frammento = blocco.begin(); !frammento.atEnd(); ++frammento)
            for (const QString &nome : frammento.fragment().charFormat().anchorNames())
                nomi.insert(nome);
    return nomi;
}
} // namespace

class TestGuida : public QObject {
    Q_OBJECT
private slots:
    void pagine()
    {
        QVERIFY(Pagine().contains(QStringLiteral("indice.html")));
        // On failure the message lists the pages that were found.
        QVERIFY2(Pagine().size() >= 8, qPrintable(Pagine().join(u' ')));
    }

    void collegamentiRisolti_data()
    {
        QTest::addColumn<QString>("pagina");
        for (const QString &pagina : Pagine())
            QTest::newRow(qPrintable(pagina)) << pagina;
    }
    void collegamentiRisolti()
    {
        QFETCH(QString, pagina);
        const QList<QUrl> indirizzi = Collegamenti(pagina);
        // A page with no links fails here, which also catches one that could not be read.
        QVERIFY(!indirizzi.isEmpty());
        for (const QUrl &indirizzo : indirizzi) {
            // Nothing leads out of the program's own pages.
            QCOMPARE(indirizzo.scheme(), QStringLiteral("qrc"));
            QVERIFY2(QFile::exists(FileRisorsa(indirizzo)), qPrintable(indirizzo.toString()));
            // A link to a place in a page finds that place, else it would open at the top.
            if (indirizzo.hasFragment())
                QVERIFY2(Ancore(indirizzo.adjusted(QUrl::RemoveFragment)).contains(indirizzo.fragment()),
                         qPrintable(indirizzo.toString()));
        }
        // And the browser shows what the page names: its pictures and the style sheet load.
        QTextBrowser browser;
        browser.setSource(UrlPagina(pagina));
        // An empty title means the page did not load or has no title.
        QVERIFY(!browser.documentTitle().isEmpty());
        for (const QUrl &indirizzo : indirizzi) {
            // Only addresses ending in .png are fetched as images; every other address was checked
            // above only for existence.
            if (indirizzo.path().endsWith(QStringLiteral(".png")))
                QVERIFY2(!browser.loadResource(QTextDocument::ImageResource, indirizzo).isNull(),
                         qPrintable(indirizzo.toString()));
        }
    }

    void ognunaRaggiungibileDallIndice()
    {
        // Breadth-first walk from the contents page: viste holds every page already queued, so
        // each page is read once, and links are compared by file name alone, ignoring fragments.
        QSet<QString> viste{QStringLiteral("indice.html")};
        QStringList daVisitare{QStringLiteral("indice.html")};
        while (!daVisitare.isEmpty()) {
            for (const QUrl &indirizzo : Collegamenti(daVisitare.takeFirst())) {
                const QString nome = indirizzo.fileName();
                if (nome.endsWith(QStringLiteral(".html")) && !viste.contains(nome)) {
                    viste.insert(nome);
                    daVisitare.append(nome);
                }
            }
        }
        const QStringList pagine = Pagine();
        // Equal sets mean no page is unreachable and no link names an .html file missing from the
        // folder.
        QCOMPARE(QSet<QString>(pagine.begin(), pagine.end()), viste);
    }

    void finestraApertaAllIndice()
    {
        QWidget principale;
        FinestraGuida *guida = MostraGuida(&principale);
        QVERIFY(QTest::qWaitForWindowExposed(guida));
        QCOMPARE(guida->windowTitle(), QStringLiteral("Guida di Velumbo"));
        QVERIFY(guida->isWindow());
        QCOMPARE(guida->parentWidget(), &principale);
        // The first opening shows Indice with no history either way.
        QCOMPARE(guida->Pagina->source(), FinestraGuida::Indice);
        QVERIFY(!guida->CmdIndietro->isEnabled());
        QVERIFY(!guida->CmdAvanti->isEnabled());
    }

    void indietroAvantiIndice()
    {
        QWidget principale;
        FinestraGuida *guida = MostraGuida(&principale);
        // Setting the source builds the history as link clicks would: contents, then gioco.html,
        // then disegno.html.
        guida->Pagina->setSource(UrlPagina(QStringLiteral("gioco.html")));
        guida->Pagina->setSource(UrlPagina(QStringLiteral("disegno.html")));
        QTest::mouseClick(guida->CmdIndietro, Qt::LeftButton);
        QCOMPARE(guida->Pagina->source(), UrlPagina(QStringLiteral("gioco.html")));
        QVERIFY(guida->CmdAvanti->isEnabled());
        QTest::mouseClick(guida->CmdAvanti, Qt::LeftButton);
        QCOMPARE(guida->Pagina->source(), UrlPagina(QStringLiteral("disegno.html")));
        // Back at the newest page, there is nothing left to go forward to.
        QVERIFY(!guida->CmdAvanti->isEnabled());
        QTest::mouseClick(guida->CmdIndice, Qt::LeftButton);
        QCOMPARE(guida->Pagina->source(), FinestraGuida::Indice);
    }

    // Escape closes it, wherever the reader left the focus.
    void escapeChiude_data()
    {
        QTest::addColumn<QByteArray>("fuoco");
        QTest::newRow("page") << QByteArray("Pagina");
        QTest::newRow("contents button") << QByteArray("CmdIndice");
    }
    void escapeChiude()
    {
        QFETCH(QByteArray, fuoco);
        QWidget principale;
        FinestraGuida *guida = MostraGuida(&principale);
        // Waiting for activation, not just exposure, because focus settles only in an active
        // window and Escape is sent to the window, reaching whichever control holds the focus.
        QVERIFY(QTest::qWaitForWindowActive(guida));
        QWidget *controllo = fuoco == "Pagina" ? static_cast<QWidget *>(guida->Pagina) : guida->CmdIndice;
        controllo->setFocus();
        QCOMPARE(QApplication::focusWidget(), controllo);
        QTest::keyClick(guida->windowHandle(), Qt::Key_Escape);
        QVERIFY(!guida->isVisible());
    }

    void unaSolaFinestra()
    {
        QWidget principale;
        FinestraGuida *guida = MostraGuida(&principale);
        guida->Pagina->setSource(UrlPagina(QStringLiteral("stampa.html")));
        // Open: the same window comes forward, where the reader left it.
        QCOMPARE(MostraGuida(&principale), guida);
        QCOMPARE(guida->Pagina->source(), UrlPagina(QStringLiteral("stampa.html")));
        // Closed: it opens again at the contents, with nothing to go back to.
        guida->close();
        // After a close the same object is returned and shown again, reset to Indice with an empty
        // back history; findChildren confirms no second window was created.
        QCOMPARE(MostraGuida(&principale), guida);
        QVERIFY(guida->isVisible());
        QCOMPARE(guida->Pagina->source(), FinestraGuida::Indice);
        QVERIFY(!guida->CmdIndietro->isEnabled());
        QCOMPARE(principale.findChildren<FinestraGuida *>().size(), 1);
    }
};

QTEST_MAIN(TestGuida)
#include "test_guida.moc"
