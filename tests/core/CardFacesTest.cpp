#include "core/ui/CardFaces.h"

#include "core/CardDatabase.h"
#include "core/CardRecord.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList Official = {
    QStringLiteral("[赤龙]效果怪兽,种族：龙族,属性：炎,星级：4,攻击：1800,防御：1500"),
    QStringLiteral("这张卡攻击时，从卡组抽1张卡。这是一段很长的效果文字，用来检查文字是否被缩小到框里。"),
    QStringLiteral("[疾风]魔法种类：速攻"),
    QStringLiteral("抽2张卡"),
    QStringLiteral("[反击之盾]陷阱种类：反击"),
    QStringLiteral("无效那次攻击"),
    QStringLiteral("[星爆]XYZ怪兽,种族：机械族,属性：地,星级：12,攻击：2500,防御：2000"),
    QString(),
};

class CardFacesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(db.load(Official, {}, {}), QString()); }
    CardDatabase db;
};

// The frame shows the kind: a pixel just inside the edge, halfway down, is near its colour.
TEST_F(CardFacesTest, TheFrameIsColouredByKind)
{
    for (int number = 1; number <= 4; ++number) {
        const CardRecord record = CardRecord::parse(db.bracketedName(number), db.kindLine(number));
        for (const QSize size : { QSize(54, 81), QSize(142, 206) }) {
            const QImage face = CardFaces::paint(record, size);
            ASSERT_EQ(face.size(), size);
            const QColor edge = face.pixelColor(2, size.height() / 2);
            const QColor expected = CardFaces::frameColour(record);
            EXPECT_NEAR(edge.red(), expected.red(), 60) << number;
            EXPECT_NEAR(edge.green(), expected.green(), 60) << number;
            EXPECT_NEAR(edge.blue(), expected.blue(), 60) << number;
        }
    }
    const auto colour = [this](int number) {
        return CardFaces::frameColour(CardRecord::parse(db.bracketedName(number), db.kindLine(number)));
    };
    EXPECT_NE(colour(1), colour(2));
    EXPECT_NE(colour(2), colour(3));
    EXPECT_NE(colour(3), colour(4));
}

TEST_F(CardFacesTest, FacesAreCachedPerCardAndSize)
{
    const QPixmap a = CardFaces::face(db, 1, QSize(54, 81));
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(CardFaces::face(db, 1, QSize(54, 81)).cacheKey(), a.cacheKey());
    EXPECT_NE(CardFaces::face(db, 1, QSize(142, 206)).cacheKey(), a.cacheKey());
    EXPECT_NE(CardFaces::face(db, 2, QSize(54, 81)).cacheKey(), a.cacheKey());
    const QPixmap sharp = CardFaces::face(db, 1, QSize(54, 81), 2.0);
    EXPECT_EQ(sharp.size(), QSize(108, 162)) << "drawn at the screen's pixel ratio";

    EXPECT_TRUE(CardFaces::face(db, 0, QSize(54, 81)).isNull());
    EXPECT_TRUE(CardFaces::face(db, 5, QSize(54, 81)).isNull());
    EXPECT_TRUE(CardFaces::face(db, 1, QSize()).isNull());
}

TEST_F(CardFacesTest, APictureWinsOverTheDrawnFace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.jpg"));
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));
    EXPECT_EQ(CardFaces::pictureOrFace(db, 1, path, QSize(54, 81)).size(), QSize(20, 30));
    EXPECT_EQ(
        CardFaces::pictureOrFace(db, 1, dir.filePath(QStringLiteral("none.jpg")), QSize(54, 81)).size(), QSize(54, 81));
}

} // namespace
