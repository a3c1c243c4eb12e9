#pragma once

#include <QString>
#include <QWidget>

// The picture of a line; its path is "" when the line has none.
class ImmagineRiga : public QWidget {
    Q_OBJECT
public:
    explicit ImmagineRiga(QWidget *genitore);

    QString percorso;
};
