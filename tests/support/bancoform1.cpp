/*
 * Builds a Form1 over a temporary base folder with the fake platform, then lets tests write its
 * settings file, start it, make pictures and click its controls through the window.
 */
#include "support/bancoform1.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include "piattaforma/ritmoanimazioni.h"
#include "model/cartelle.h"
#include "support/contenutofile.h"

BancoForm1::BancoForm1()
{
    RitmoAnimazioni::ImpostaAttivo(false);
    RitmoAnimazioni::AlPasso(0, nullptr);
    PreparaCartelle(stato, base.path());
    // The user's own pictures folder is never written by a test.
    stato.CartellaImmagini = base.filePath(QStringLiteral("Immagini"));
    ini = std::make_unique<WRini>(base.path());
    // The form takes *ini by reference, so ini is made first; form is declared after it and is
    // therefore destroyed first.
    form = std::make_unique<Form1>(stato, piattaforma, *ini);
}

void BancoForm1::ScriviIni(const QByteArray &contenuto)
{
    ScriviContenuto(ini->IniPath(), contenuto);
}

QString BancoForm1::Ini() const
{
    return QString::fromLatin1(Contenuto(ini->IniPath()));
}

void BancoForm1::Avvia()
{
    ScriviIni("[PATH]\r\nCount=1\r\n");
    form->Form_Load({});
    // On failure QVERIFY2 returns from Avvia only, and the calling test goes on.
    QVERIFY2(QTest::qWaitForWindowExposed(form.get()), "the main window was never shown");
}

QString BancoForm1::Immagine(const QString &nome) const
{
    const QString percorso = stato.CartellaIcone + nome;
    QImage immagine(64, 32, QImage::Format_RGB32);
    immagine.fill(Qt::darkCyan);
    immagine.save(percorso);
    return percorso;
}

void BancoForm1::Clic(QWidget *controllo, QPoint punto, Qt::KeyboardModifiers modificatori)
{
    if (punto == QPoint(-1, -1))
        punto = controllo->rect().center();
    // The click goes to the window handle, so the control's point is mapped into the form's
    // coordinates.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, modificatori, controllo->mapTo(form.get(), punto));
}
