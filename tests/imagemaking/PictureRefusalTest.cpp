// What a teacher's picture is refused for, with its file named: an SVG that
// would draw something from outside itself, and a picture file that does not
// hold its whole picture.

#include "imagemaking/PictureCompleteness.h"
#include "imagemaking/PictureFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>

namespace {

class PictureRefusal : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    void Write(const std::string& name, const QByteArray& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes.toStdString();
    }

    // The message ReadPictureDrawing gives for the file, or "" when it reads it.
    std::string Refusal(const std::string& name) const
    {
        try {
            ReadPictureDrawing(QString::fromStdString(Path(name)));
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    QTemporaryDir dir;
};

// A black disc on white: a picture that would show plainly in a silhouette.
QByteArray Encoded(const char* format)
{
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(Qt::black);
    painter.drawEllipse(25, 25, 150, 100);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

const std::string SvgOpening = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                               R"(width="200" height="160"><rect x="10" y="10" width="60" height="40" fill="#203080"/>)";
const std::string Refused = ", outside the SVG; a picture is drawn only from what its SVG holds itself (pictures "
                            "embedded as data: URIs): embed what it needs, or export the drawing as PNG";

// Qt's renderer would draw a local picture that an <image> names (by its
// path, or relative to the SVG) into the set and its contact sheet, and take
// a style sheet from a file an xml-stylesheet instruction names. Every
// reference out of the SVG is refused, with the SVG's line and what it
// names; those Qt does not follow (addresses, other files' parts, entities,
// imports) are refused alike.
TEST_F(PictureRefusal, AnSvgThatRefersOutsideItself)
{
    Write("secret.png", Encoded("PNG"));
    Write("secret.css", "rect { fill: black }");
    ASSERT_TRUE(QDir(dir.path()).mkdir("pictures"));
    const std::string secret = Path("secret.png");
    const struct {
        const char* name;
        std::string before; // the prolog, before the <svg> element
        std::string inside; // after the rectangle
        std::string description;
    } cases[] = {
        {"a path", "", "<image width=\"200\" height=\"160\" xlink:href=\"" + secret + "\"/>",
         "<image> refers to \"" + secret + "\""},
        {"a relative path", "", R"(<image width="200" height="160" xlink:href="../secret.png"/>)",
         R"(<image> refers to "../secret.png")"},
        {"an href without xlink", "", R"(<image width="200" height="160" href="../secret.png"/>)",
         R"(<image> refers to "../secret.png")"},
        {"a file URL", "", "<image width=\"200\" height=\"160\" xlink:href=\"file://" + secret + "\"/>",
         "<image> refers to \"file://" + secret + "\""},
        {"an address", "", R"(<image width="200" height="160" xlink:href="http://127.0.0.1/secret.png"/>)",
         R"(<image> refers to "http://127.0.0.1/secret.png")"},
        {"a data URI without a picture", "", R"(<image width="200" height="160" xlink:href="data:../secret.png"/>)",
         R"(<image> holds a data: URI without a picture that can be read, "data:../secret.png", which would be )"
         "looked for as a file"},
        {"a part of another file", "", R"(<use xlink:href="other.svg#disc"/>)", R"(<use> refers to "other.svg#disc")"},
        {"a style sheet", R"(<?xml-stylesheet type="text/css" href="../secret.css"?>)", "",
         R"(an xml-stylesheet instruction refers to "../secret.css")"},
        {"an import", "", R"(<style>@import url(../secret.css);</style>)",
         R"(@import in <style> refers to "../secret.css")"},
        {"a url of an attribute", "", R"x(<circle r="9" fill="url(other.svg#gradient)"/>)x",
         R"(url() in the fill of <circle> refers to "other.svg#gradient")"},
        {"an entity from a file", R"(<!DOCTYPE svg [<!ENTITY disc SYSTEM "../disc.xml">]>)", "&disc;",
         R"(the entity disc is declared from "../disc.xml")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string svg = "pictures/drawing.svg";
        Write(svg, QByteArray::fromStdString(c.before + SvgOpening + c.inside + "</svg>\n"));
        EXPECT_EQ(Refusal(svg), Path(svg) + ", line 1: " + c.description + Refused);
    }

    // The line where the reference stands.
    Write("pictures/lines.svg", QByteArray::fromStdString(SvgOpening + "\n\n<image width=\"20\" height=\"20\" "
                                                                       "xlink:href=\"../secret.png\"/>\n</svg>\n"));
    EXPECT_EQ(Refusal("pictures/lines.svg"),
              Path("pictures/lines.svg") + R"(, line 3: <image> refers to "../secret.png")" + Refused);
}

// What an SVG holds itself is drawn: a picture embedded as a data: URI, the
// SVG's own parts (a gradient, a shape used again) by their fragments, and
// a link, which draws nothing; the usual document type, which names the SVG
// standard's file without reading it, is no reference.
TEST_F(PictureRefusal, AnSvgDrawsWhatItHoldsItself)
{
    const std::string svg =
        R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)"
        "\n" + SvgOpening +
        R"(<defs><linearGradient id="shade"><stop offset="0" stop-color="#000"/></linearGradient>)"
        R"(<linearGradient id="again" xlink:href="#shade"/><circle id="dot" r="5"/></defs>)"
        R"(<a xlink:href="https://example.org/"><use xlink:href="#dot" x="150" y="20"/></a>)"
        R"x(<rect x="150" y="100" width="30" height="30" style="fill:url(#again)"/>)x"
        R"(<image x="80" y="60" width="100" height="80" xlink:href="data:image/png;base64,)" +
        Encoded("PNG").toBase64().toStdString() + "\"/></svg>\n";
    Write("drawing.svg", QByteArray::fromStdString(svg));
    const QImage drawing = ReadPictureDrawing(QString::fromStdString(Path("drawing.svg")));
    // The embedded disc is drawn: the middle of the drawing's right half is
    // dark.
    const QRgb middle = drawing.pixel(drawing.width() * 13 / 20, drawing.height() * 5 / 8);
    EXPECT_LT(qGray(middle), 64) << std::hex << middle;
}

// Qt reads a JPEG, GIF or BMP file cut short as if it were whole, its
// missing part grey or black. Whatever length a file is cut to, the file is
// found to lack its end; whole, it holds its picture.
TEST_F(PictureRefusal, APictureFileCutShortAtAnyLength)
{
    // The smallest GIF: one pixel, two colours.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);
    struct Case {
        const char* format; // as Qt's reader names it
        QByteArray bytes;
    };
    std::vector<Case> cases = {
        {"png", Encoded("PNG")}, {"jpeg", Encoded("JPEG")}, {"bmp", Encoded("BMP")}, {"gif", gif}};
    if (QImageReader::supportedImageFormats().contains("webp"))
        cases.push_back({"webp", Encoded("WEBP")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_EQ(QImageReader(&buffer).format(), c.format);
        EXPECT_EQ(WhyPictureIsIncomplete(c.bytes, c.format), std::nullopt);
        for (qsizetype length = 0; length < c.bytes.size(); ++length)
            EXPECT_EQ(WhyPictureIsIncomplete(c.bytes.left(length), c.format),
                      "the file ends before its picture does: it was cut short (a copy or a download broken off)")
                << length;
    }
}

// A picture cut in half is refused, named with its format; whole, it is read.
TEST_F(PictureRefusal, APictureCutInHalfIsNamed)
{
    for (const char* format : {"JPEG", "BMP"}) {
        SCOPED_TRACE(format);
        const std::string name = std::string("picture.") + format;
        const QByteArray bytes = Encoded(format);
        Write(name, bytes);
        EXPECT_EQ(Refusal(name), "");
        Write(name, bytes.left(bytes.size() / 2));
        EXPECT_EQ(Refusal(name), Path(name) + ": not a whole " + format +
                                     " picture: the file ends before its picture does: it was cut short (a copy or "
                                     "a download broken off)");
    }
}

} // namespace
