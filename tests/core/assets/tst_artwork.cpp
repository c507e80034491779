#include "core/assets/artwork.h"
#include "core/assets/backdrop.h"

#include "elementfacts.h"

#include <QImageReader>
#include <QTest>

// The pictures the build compiles in: read without asking the image plugins, and the same as the
// drawing code makes them.
class TestArtwork : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void compiledBackdropIsTheDrawnOne();
    void splashPictureDrawsItsTextsOnTheBackdrop();
    void flagsAreReadFromTheResources();
};

namespace {

QImage compiledPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TestArtwork::compiledBackdropIsTheDrawnOne()
{
    const QImage compiled = compiledPicture(QStringLiteral(":/splash/backdrop.png"));
    QVERIFY(!compiled.isNull());
    QCOMPARE(compiled, Artwork::splashBackdrop());
}

void TestArtwork::splashPictureDrawsItsTextsOnTheBackdrop()
{
    const QImage splash = Artwork::splashPicture();
    const QImage backdrop = Artwork::splashBackdrop();
    QCOMPARE(splash.size(), QSize(600, 153));
    // Untouched beside the texts, white in the title's place.
    QCOMPARE(splash.pixel(5, 5), backdrop.pixel(5, 5));
    QCOMPARE(splash.pixel(300, 140), backdrop.pixel(300, 140));
    QVERIFY(splash.copy(236, 26, 360, 44) != backdrop.copy(236, 26, 360, 44));
}

void TestArtwork::flagsAreReadFromTheResources()
{
    for (int language = 0; language < ElementFacts::LanguageCount; ++language) {
        const char *code = ElementFacts::LanguageCodes[language];
        const QImage compiled = compiledPicture(QStringLiteral(":/flags/%1.png").arg(QLatin1String(code)));
        QVERIFY2(!compiled.isNull(), code);
        QCOMPARE(Artwork::flag(language), compiled);
    }
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
