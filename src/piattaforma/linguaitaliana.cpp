#include "piattaforma/linguaitaliana.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QtCore/private/qlocale_p.h>

// Qt's own data for Italian, with nothing taken from the system's settings.
class LocaleItaliano : public QSystemLocale {
public:
    QLocale fallbackLocale() const override { return QLocale(QLocale::Italian, QLocale::Italy); }
    QVariant query(QueryType, QVariant) const override { return {}; }
};

LinguaItaliana::LinguaItaliana()
    : locale(std::make_unique<LocaleItaliano>())
{
    // Standard buttons read "Sì", "No", "Annulla".
    if (traduzione.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduzione);
}

LinguaItaliana::~LinguaItaliana() = default;
