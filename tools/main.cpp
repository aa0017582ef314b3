// quelvara-make-images: draws the game's image set (90 BMP files) and
// synthesises its two sounds into a folder.
//
//   quelvara-make-images [--contact-sheet FILE.png] FOLDER
//
// Everything is drawn in memory first; a missing font or a failed drawing
// stops the run before any file is written. Runs without a display.
// Exit status: 0 done, 1 failed, 2 bad command line, 3 a font is missing.

#include "imagemaking/ContactSheet.h"
#include "imagemaking/EncodedImage.h"
#include "imagemaking/ImageSetRendering.h"
#include "imagemaking/QtText.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr int ExitMissingFont = 3;

// Writes through a temporary file that replaces the target only when
// complete, so an interrupted run leaves no half-written file.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QString("cannot write %1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("quelvara-make-images");

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the Quelvara image set: 90 BMP images and 2 WAV sounds.");
    parser.addHelpOption();
    const QCommandLineOption contactSheetOption("contact-sheet", "Also write an overview of all images to <file> (PNG).",
                                                "file");
    parser.addOption(contactSheetOption);
    parser.addPositionalArgument("folder", "Folder to write the image set into; created if missing.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "quelvara-make-images: expected one output folder\n\n%s",
                     qPrintable(parser.helpText()));
        return ExitUsage;
    }
    const QDir folder(parser.positionalArguments().constFirst());

    try {
        const QStringList missing = MissingFontFamilies();
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "quelvara-make-images: font family not installed: %s; nothing was written\n",
                         qPrintable(missing.join(", ")));
            return ExitMissingFont;
        }

        const std::vector<RenderedImage> images = RenderImages();
        const std::vector<ImageSetFile> files = EncodeImageSet(images);
        QByteArray contactSheet;
        if (parser.isSet(contactSheetOption)) {
            contactSheet = EncodedImage(MakeContactSheet(images), "PNG");
            if (contactSheet.isEmpty())
                throw std::runtime_error("cannot encode the contact sheet as PNG");
        }

        if (!folder.mkpath("."))
            throw std::runtime_error("cannot create folder " + folder.path().toStdString());
        // The single overview before the set: a bad path for it then costs no image file.
        if (parser.isSet(contactSheetOption))
            WriteFile(parser.value(contactSheetOption), contactSheet);
        for (const ImageSetFile& file : files)
            WriteFile(folder.filePath(QtText(file.fileName)), file.bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quelvara-make-images: %s\n", error.what());
        return ExitFailure;
    }
    return 0;
}
