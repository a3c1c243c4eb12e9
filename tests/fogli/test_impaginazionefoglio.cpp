#include <QTest>

#include "fogli/impaginazionefoglio.h"

namespace {
const QSizeF A4(200, 287);

// Letters as wide as 0.7 of their height, as a print face's capitals are about.
double Misura(const QString &testo, double altezza)
{
    return 0.7 * altezza * testo.size() + 2;
}

QList<RigaFoglio> Righe(int quante, const QString &parola)
{
    return QList<RigaFoglio>(quante, RigaFoglio{parola, true});
}

QString LunghissimaDi(int lettere)
{
    QString parola;
    for (int i = 0; i < lettere; ++i)
        parola += QChar(u'A' + i % 26);
    return parola;
}
} // namespace

class TestImpaginazioneFoglio : public QObject {
    Q_OBJECT

private slots:
    // Every sheet keeps everything inside its copy's body, between the heading and the page number,
    // on as many pages as it takes, and shows every letter of every word once. The page counts
    // follow from the sizes: a line of boxes takes 24 + 5 mm, of tracing 32 + 5, of tiles 28 per
    // row of six tiles + 5, in a body of 258 mm (114.5 in each of two copies).
    void dentroLaPagina_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<RigaFoglio>>("righe");
        QTest::addColumn<int>("copie");
        QTest::addColumn<int>("pagine");
        for (int tipo : {0, 1, 2}) {
            const QString nome = QStringList{"caselle", "ricalco", "tessere"}[tipo];
            QTest::addRow("%s, una riga", qPrintable(nome)) << tipo << Righe(1, "GATTO") << 1 << 1;
            QTest::addRow("%s, venti righe", qPrintable(nome))
                << tipo << Righe(20, "FARFALLA") << 1 << QList<int>{3, 3, 5}[tipo];
            QTest::addRow("%s, venti righe in due copie", qPrintable(nome))
                << tipo << Righe(20, "FARFALLA") << 2 << QList<int>{5, 7, 14}[tipo];
            QTest::addRow("%s, 255 lettere", qPrintable(nome))
                << tipo << QList<RigaFoglio>{{LunghissimaDi(255), true}} << 1 << QList<int>{1, 1, 5}[tipo];
        }
    }

    void dentroLaPagina()
    {
        QFETCH(int, tipo);
        QFETCH(QList<RigaFoglio>, righe);
        QFETCH(int, copie);
        QFETCH(int, pagine);
        OpzioniFoglio opzioni;
        opzioni.tipo = TipoFoglio(tipo);
        opzioni.copie = copie;
        const Foglio foglio = ImpaginaFoglio(QStringLiteral("Prova"), righe, opzioni, A4, Misura);
        QCOMPARE(foglio.copie, copie);
        QCOMPARE(foglio.pagine.size(), pagine);
        const QRectF corpo(0, Foglio::AltoIntestazione, A4.width(),
                           A4.height() / copie - Foglio::AltoIntestazione - Foglio::AltoPiede);
        QString lettere, attese;
        for (const RigaFoglio &riga : righe)
            attese += riga.parola;
        for (const PaginaFoglio &pagina : foglio.pagine)
            for (const ElementoFoglio &e : pagina.elementi) {
                QVERIFY2(corpo.contains(e.rett), qPrintable(QStringLiteral("%1 %2,%3 %4x%5").arg(e.tipo)
                                                                   .arg(e.rett.x()).arg(e.rett.y())
                                                                   .arg(e.rett.width()).arg(e.rett.height())));
                if (e.tipo == ElementoFoglio::Tessera || e.tipo == ElementoFoglio::Tracciato)
                    lettere += e.testo;
                if (e.tipo == ElementoFoglio::Tessera)
                    QVERIFY(e.rett.height() >= 25);
            }
        if (tipo != 0)
            QCOMPARE(lettere, attese);
        else {
            int caselle = 0;
            for (const PaginaFoglio &pagina : foglio.pagine)
                for (const ElementoFoglio &e : pagina.elementi)
                    caselle += e.tipo == ElementoFoglio::Casella;
            QCOMPARE(caselle, attese.size());
        }
    }

    // Small letters, accents included; the first letter given; a missing picture.
    void opzioniEAccenti()
    {
        OpzioniFoglio opzioni;
        opzioni.tipo = TipoFoglio::Tessere;
        opzioni.minuscole = true;
        const Foglio tessere =
            ImpaginaFoglio(QStringLiteral("Città"), {{QStringLiteral("CITTÀ"), false}}, opzioni, A4, Misura);
        QString lettere;
        for (const ElementoFoglio &e : tessere.pagine.first().elementi)
            if (e.tipo == ElementoFoglio::Tessera)
                lettere += e.testo;
            else
                QCOMPARE(e.testo, QStringLiteral("?")); // the missing picture's stand-in
        QCOMPARE(lettere, QStringLiteral("città"));

        opzioni.tipo = TipoFoglio::Caselle;
        opzioni.minuscole = false;
        opzioni.primaLettera = true;
        const Foglio caselle = ImpaginaFoglio(QStringLiteral("x"), {{QStringLiteral("èra"), true}}, opzioni, A4, Misura);
        QStringList date;
        for (const ElementoFoglio &e : caselle.pagine.first().elementi)
            if (e.tipo == ElementoFoglio::Casella)
                date.append(e.testo);
        QCOMPARE(date, (QStringList{QStringLiteral("È"), QString(), QString()}));
    }

    // A card without words still has a page, with its heading.
    void schedaVuota()
    {
        const Foglio foglio = ImpaginaFoglio(QStringLiteral("Vuota"), {}, OpzioniFoglio(), A4, Misura);
        QCOMPARE(foglio.pagine.size(), 1);
        QVERIFY(foglio.pagine.first().elementi.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestImpaginazioneFoglio)
#include "test_impaginazionefoglio.moc"
