#pragma once

#include <QJsonObject>

#include "model/formatoscheda.h"

// A card's records as JSON, field by field under the records' own names; texts plain,
// picture texts exactly as stored.
QJsonObject SchedaInJson(const TestataScheda &testata, const RigheScheda &righe);

// The records described by the JSON; missing fields keep a new card's values and
// NumeroRighe is taken from the entries. errore names the first field that is wrong.
LetturaScheda SchedaDaJson(const QJsonObject &json);
