#include "support/bancoform1.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include "app/cartelle.h"
#include "app/ritmoanimazioni.h"

BancoForm1::BancoForm1()
{
    RitmoAnimazioni::ImpostaAttivo(false);
    PreparaCartelle(stato, base.path());
    ini = std::make_unique<WRini>(base.path());
    form = std::make_unique<Form1>(stato, piattaforma, *ini);
}

void BancoForm1::ScriviIni(const QByteArray &contenuto)
{
    QFile file(ini->IniPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(contenuto);
}

QString BancoForm1::Ini() const
{
    QFile file(ini->IniPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

void BancoForm1::Avvia()
{
    ScriviIni("[PATH]\r\nCount=1\r\n");
    form->Form_Load({});
    QTest::qWaitForWindowExposed(form.get());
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
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, modificatori, controllo->mapTo(form.get(), punto));
}
