// The file test. Numbers as text and the conversion of real numbers to
// integers are tested with numberformat/ (tests/numberformat).

#include "platform/graphics/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SysUtilsTest, FileExistsOnlyForFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("resim_0_0.bmp");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("klasor.bmp"));
    EXPECT_TRUE(FileExists(file.toStdString()));
    EXPECT_FALSE(FileExists(dir.filePath("klasor.bmp").toStdString()));
    EXPECT_FALSE(FileExists(dir.filePath("yok.bmp").toStdString()));
    EXPECT_FALSE(FileExists(""));
}
