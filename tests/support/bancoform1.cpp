#include "support/bancoform1.h"

#include <QFile>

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
