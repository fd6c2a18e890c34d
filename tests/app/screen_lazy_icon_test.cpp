// Icons made on first use (the toolbar's pictures): they look and answer
// exactly like the icon they make, and the main window is built and shown
// without making them.
#include "app/MDIForm1.h"
#include "app/lazy_icon.h"
#include "platform/formregistry.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

QImage argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// A picture of one colour with a diagonal stripe, so that scaling shows.
QPixmap picture(int size, QColor colour) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(colour);
    for (int i = 0; i < size; ++i)
        img.setPixel(i, i, qRgba(0, 0, 0, 255));
    return QPixmap::fromImage(img);
}

// Two sizes with their own disabled pictures, one size without, as the
// toolbar's icons are made; and the style's own standard icon read from its
// files.
QIcon madeByHand() {
    QIcon icon;
    icon.addPixmap(picture(16, QColor(200, 30, 30)), QIcon::Normal);
    icon.addPixmap(picture(32, QColor(30, 200, 30)), QIcon::Normal);
    icon.addPixmap(picture(22, QColor(30, 30, 200)), QIcon::Normal);
    icon.addPixmap(picture(16, QColor(128, 128, 128, 100)), QIcon::Disabled);
    icon.addPixmap(picture(32, QColor(160, 160, 160, 100)), QIcon::Disabled);
    return icon;
}
QIcon madeByStyle() { return QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton); }

// Painted on a canvas of `canvas` points at the given device pixel ratio.
QImage painted(const QIcon& icon, QSize canvas, qreal ratio, QRect where, Qt::Alignment align, QIcon::Mode mode,
               QIcon::State state) {
    QImage out(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    icon.paint(&p, where, align, mode, state);
    return out;
}

TEST(LazyIcon, LooksAndAnswersExactlyLikeTheIconItMakes) {
    const std::pair<const char*, QIcon (*)()> makers[] = {{"by hand", madeByHand}, {"by style", madeByStyle}};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    const QIcon::State states[] = {QIcon::Off, QIcon::On};
    const QSize sizes[] = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {20, 20}, {64, 64}, {40, 12}};
    for (auto [name, make] : makers) {
        const QIcon made = make();
        const QIcon lazy = lazyIcon(make);
        SCOPED_TRACE(name);
        for (QIcon::Mode mode : modes)
            for (QIcon::State state : states) {
                EXPECT_EQ(lazy.availableSizes(mode, state), made.availableSizes(mode, state));
                for (QSize size : sizes) {
                    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mode " << mode
                                                    << " state " << state);
                    EXPECT_EQ(lazy.actualSize(size, mode, state), made.actualSize(size, mode, state));
                    for (qreal ratio : {1.0, 2.0}) {
                        const QPixmap a = lazy.pixmap(size, ratio, mode, state);
                        const QPixmap b = made.pixmap(size, ratio, mode, state);
                        EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << ratio;
                        EXPECT_EQ(argb(a), argb(b)) << ratio;
                    }
                }
                for (QRect where : {QRect(0, 0, 24, 24), QRect(3, 5, 30, 20), QRect(0, 0, 50, 50), QRect(2, 2, 13, 40)})
                    for (Qt::Alignment align : {Qt::Alignment(Qt::AlignCenter), Qt::AlignLeft | Qt::AlignTop})
                        for (qreal ratio : {1.0, 2.0})
                            EXPECT_EQ(painted(lazy, {56, 56}, ratio, where, align, mode, state),
                                      painted(made, {56, 56}, ratio, where, align, mode, state));
            }
        EXPECT_EQ(lazy.name(), made.name());
        EXPECT_FALSE(lazy.isNull());
    }
}

TEST(LazyIcon, MakesItsPicturesOnceAtTheFirstRequestForAllCopies) {
    int made = 0;
    const QIcon lazy = lazyIcon([&made] {
        ++made;
        return madeByHand();
    });
    QIcon copy = lazy;
    QAction action(lazy, QStringLiteral("x"));
    EXPECT_FALSE(copy.isNull());
    EXPECT_FALSE(action.icon().isNull());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(argb(action.icon().pixmap(16, QIcon::Disabled)), argb(madeByHand().pixmap(16, QIcon::Disabled)));
    EXPECT_EQ(made, 1);
    copy.pixmap(32);
    lazy.actualSize(QSize(24, 24));
    QIcon(lazy).pixmap(22, QIcon::Normal, QIcon::On);
    EXPECT_EQ(made, 1);
}

// Counts what the main window asks of the style for its toolbar pictures.
class CountingStyle : public QProxyStyle {
public:
    explicit CountingStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
        ++asked[sp];
        return QProxyStyle::standardIcon(sp, opt, w);
    }
    mutable std::map<StandardPixmap, int> asked;
};

// The toolbar's five pictures are decoded when a button is first painted,
// not while the window is built and shown.
TEST(LazyIcon, MainWindowStartsWithoutMakingItsToolbarPictures) {
    const QString before = QApplication::style()->name();
    auto* counting = new CountingStyle(before);
    QApplication::setStyle(counting);   // the application owns it from now on
    const QPointer<QStyle> alive(counting);
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                               QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogContentsView,
                                               QStyle::SP_FileDialogDetailedView};
    {
        ScopedScriptedShell sh;
        auto mw = std::make_unique<MDIForm1>();
        forms().setMdiArea(mw->mdiArea());
        forms().setDialogParent(mw.get());
        mw->MDIForm_Load();
        for (QStyle::StandardPixmap sp : pictures)
            EXPECT_EQ(counting->asked[sp], 0) << sp;

        // Button 3 (overwrite-save) starts disabled: its faded picture is
        // made on first use, with the other pictures of that button only.
        const QPixmap off = mw->toolbarButton(3)->icon().pixmap(24, QIcon::Disabled);
        EXPECT_FALSE(off.isNull());
        EXPECT_EQ(counting->asked[QStyle::SP_DialogSaveButton], 1);
        EXPECT_EQ(counting->asked[QStyle::SP_FileIcon], 0);
        mw->toolbarButton(3)->icon().pixmap(24, QIcon::Normal);
        EXPECT_EQ(counting->asked[QStyle::SP_DialogSaveButton], 1);

        forms().discardAll();
        FormRegistry::flushDiscarded();
        forms().setMdiArea(nullptr);
        forms().setDialogParent(nullptr);
    }
    QApplication::setStyle(QStyleFactory::create(before));
    ASSERT_TRUE(alive.isNull());
}

}  // namespace
