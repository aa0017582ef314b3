#include "platform/desktop/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's catalogue of the texts of its widgets and dialogs.
constexpr const char* ToolkitCatalogue = "qtbase_";

// Owned by the application, which it is installed in.
QTranslator* toolkitTranslator = nullptr;

} // namespace

bool UseToolkitLanguage(const std::string& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    if (toolkitTranslator) {
        QCoreApplication::removeTranslator(toolkitTranslator);
        delete toolkitTranslator;
        toolkitTranslator = nullptr;
    }
    auto* translator = new QTranslator(application);
    if (!translator->load(QString::fromLatin1(ToolkitCatalogue) + QString::fromStdString(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    toolkitTranslator = translator;
    return true;
}
