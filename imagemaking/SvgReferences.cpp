#include "SvgReferences.h"

#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// Qt's renderer takes an <image>'s picture from a URI that starts so, with
// this case, and looks for a file of that name when the URI holds none.
constexpr QLatin1StringView DataScheme("data:");

// A reference is quoted by its start: a data: URI may run to megabytes.
constexpr qsizetype QuotedReference = 80;

QString Quoted(const QString& reference)
{
    return "\"" + (reference.size() > QuotedReference ? reference.left(QuotedReference) + "..." : reference) + "\"";
}

bool IsFragment(const QString& reference)
{
    return reference.startsWith(u'#');
}

// The bytes a data: URI holds: after its first comma, percent-decoded, and
// decoded from base64 when its header ends in ";base64".
QByteArray DataOf(const QString& uri)
{
    const qsizetype comma = uri.indexOf(u',');
    if (comma < 0)
        return {};
    const QByteArray data = QByteArray::fromPercentEncoding(uri.mid(comma + 1).toUtf8());
    return uri.left(comma).endsWith(";base64", Qt::CaseInsensitive) ? QByteArray::fromBase64(data) : data;
}

// The name after a prefix: "href" of "xlink:href".
QStringView LocalName(QStringView qualifiedName)
{
    return qualifiedName.mid(qualifiedName.lastIndexOf(u':') + 1);
}

// The first url() of a style or an attribute's value that is not a fragment
// of the SVG.
std::optional<QString> OutsideUrl(const QString& text)
{
    static const QRegularExpression url(R"(url\(\s*['"]?\s*([^'")\s]*))", QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : url.globalMatch(text)) {
        const QString target = match.captured(1);
        if (!target.isEmpty() && !IsFragment(target) && !target.startsWith(DataScheme))
            return target;
    }
    return std::nullopt;
}

std::optional<QString> ImportedStyleSheet(const QString& style)
{
    static const QRegularExpression import(R"(@import\s*(?:url\(\s*)?['"]?\s*([^'");\s]*))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = import.match(style);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

// What an element refers to outside the SVG by its attributes, said of the
// element.
std::optional<QString> OutsideReferenceOf(const QXmlStreamReader& xml)
{
    const QString element = xml.qualifiedName().toString();
    const bool link = LocalName(element) == u"a"; // a link to follow, which draws nothing
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        const QString value = attribute.value().trimmed().toString();
        if (LocalName(attribute.qualifiedName()) == u"href" && !link && !IsFragment(value)) {
            if (!value.startsWith(DataScheme))
                return "<" + element + "> refers to " + Quoted(value);
            if (LocalName(element) == u"image" && QImage::fromData(DataOf(value)).isNull())
                return "<" + element + "> holds a data: URI without a picture that can be read, " + Quoted(value) +
                       ", which would be looked for as a file";
        }
        if (const std::optional<QString> url = OutsideUrl(value))
            return "url() in the " + attribute.qualifiedName().toString() + " of <" + element + "> refers to " +
                   Quoted(*url);
    }
    return std::nullopt;
}

std::optional<QString> OutsideReferenceOfStyle(const QString& style)
{
    if (const std::optional<QString> imported = ImportedStyleSheet(style))
        return "@import in <style> refers to " + Quoted(*imported);
    if (const std::optional<QString> url = OutsideUrl(style))
        return "url() in <style> refers to " + Quoted(*url);
    return std::nullopt;
}

// An xml-stylesheet instruction takes a style sheet from the file its href
// names.
std::optional<QString> OutsideStyleSheet(const QXmlStreamReader& xml)
{
    if (xml.processingInstructionTarget() != u"xml-stylesheet")
        return std::nullopt;
    static const QRegularExpression href(R"(href\s*=\s*['"]([^'"]*))");
    const QString target = href.match(xml.processingInstructionData()).captured(1).trimmed();
    if (IsFragment(target))
        return std::nullopt;
    return "an xml-stylesheet instruction refers to " + Quoted(target);
}

std::optional<QString> EntityFromAFile(const QXmlStreamReader& xml)
{
    for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations())
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return "the entity " + entity.name().toString() + " is declared from " +
                   Quoted((entity.systemId().isEmpty() ? entity.publicId() : entity.systemId()).toString());
    return std::nullopt;
}

} // namespace

std::optional<SvgReference> FirstOutsideReference(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    // As Qt's SVG reader reads it: prefixes are part of the names.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        std::optional<QString> outside;
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            outside = EntityFromAFile(xml);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            outside = OutsideStyleSheet(xml);
            break;
        case QXmlStreamReader::StartElement:
            outside = OutsideReferenceOf(xml);
            if (!outside && LocalName(xml.qualifiedName()) == u"style") {
                const qint64 line = xml.lineNumber();
                if ((outside = OutsideReferenceOfStyle(xml.readElementText(QXmlStreamReader::IncludeChildElements))))
                    return SvgReference{line, *outside};
            }
            break;
        default:
            break;
        }
        if (outside)
            return SvgReference{xml.lineNumber(), *outside};
    }
    if (xml.hasError())
        throw std::runtime_error("line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
    return std::nullopt;
}
