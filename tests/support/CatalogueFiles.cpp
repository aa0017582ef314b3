/*
 * Writes a Qt Linguist catalogue from a test's entries and compiles it with the build's lrelease,
 * so a test can load translations made the way a translator makes them. It also gives the folder
 * where the build puts its own compiled catalogues.
 */
#include "support/CatalogueFiles.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamWriter>

bool MakeCatalogue(const std::string& directory, const std::string& language,
                   const std::vector<CatalogueEntry>& entries)
{
    // One base path serves both files. For example, directory "/tmp/t" and language "de" give
    // /tmp/t/quelvara_de.ts and /tmp/t/quelvara_de.qm.
    const QString base = QString::fromStdString(directory + "/quelvara_" + language);
    QFile file(base + ".ts");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", QString::fromStdString(language));
    xml.writeAttribute("sourcelanguage", "tr");
    // Every entry gets a context element of its own, so two entries with the same context produce
    // two context elements with one message each.
    for (const CatalogueEntry& entry : entries) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", QString::fromStdString(entry.context));
        xml.writeStartElement("message");
        xml.writeTextElement("source", QString::fromStdString(entry.source));
        xml.writeTextElement("translation", QString::fromStdString(entry.translation));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Closing flushes the written XML before lrelease reads the file.
    file.close();
    // Success means only a zero exit code from lrelease. QProcess::execute gives a negative value
    // when the program cannot start or crashes.
    return QProcess::execute(QUELVARA_LRELEASE, {"-silent", base + ".ts", "-qm", base + ".qm"}) == 0;
}

std::string BuiltCatalogueDirectory()
{
    return QUELVARA_CATALOGUE_BUILD_DIR;
}
