#include "model/testatascheda.h"

#include "app/testo1252.h"

void CaricaValori(TestataScheda &testata)
{
    TestataScheda nuova;
    nuova.ImmagineSfondo = testata.ImmagineSfondo;
    nuova.Testi[3] = testata.Testi[3];
    nuova.Colori.Riservato1 = testata.Colori.Riservato1;
    nuova.Colori.Riservato2 = testata.Colori.Riservato2;
    testata = nuova;
}

QString TitoloLetto(const QString &titolo)
{
    return Iniziali1252(titolo);
}
