#include <QTest>
#include <QTimer>

#include "piattaforma/attendi.h"

class TestAttendi : public QObject {
    Q_OBJECT
private slots:
    void lasciaCorrereGliEventi();
};

void TestAttendi::lasciaCorrereGliEventi()
{
    bool accodato = false;
    bool temporizzato = false;
    QMetaObject::invokeMethod(this, [&] { accodato = true; }, Qt::QueuedConnection);
    // Due before the wait ends, so it runs only if the wait keeps serving events after the first pass.
    QTimer::singleShot(10, Qt::PreciseTimer, this, [&] { temporizzato = true; });
    Attendi(0.05);
    QVERIFY(accodato);
    QVERIFY(temporizzato);
}

QTEST_MAIN(TestAttendi)
#include "test_attendi.moc"
