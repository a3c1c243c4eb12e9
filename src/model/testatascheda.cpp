/*
 * Resets a header to new-card defaults by carrying the four kept fields into a fresh default
 * header.
 */
#include "model/testatascheda.h"

void CaricaValori(TestataScheda &testata)
{
    TestataScheda nuova;
    nuova.ImmagineSfondo = testata.ImmagineSfondo;
    nuova.Testi[3] = testata.Testi[3];
    nuova.Colori.Riservato1 = testata.Colori.Riservato1;
    nuova.Colori.Riservato2 = testata.Colori.Riservato2;
    testata = nuova;
}
