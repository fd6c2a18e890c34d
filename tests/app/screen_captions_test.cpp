// Every caption of every screen and dialog is shown whole: no text of a
// label, option, check box, button or frame runs past the control that
// holds it, no control runs past the edge of its window, and no line of a
// sketch runs through a label's caption.
#include "app/Form13.h"
#include "conditions/Form10.h"
#include "conditions/Form23.h"
#include "conditions/Form25.h"
#include "conditions/Form3.h"
#include "conditions/Form9.h"
#include "platform/formregistry.h"
#include "platform/shell.h"
#include "platform/vbcontrols.h"
#include "stability/Form14.h"
#include "stability/Form19.h"
#include "stability/Form21.h"
#include "stability/Form26.h"
#include "stability/Form4.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Room a caption needs inside its control, in pixels.
int neededWidth(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty())
            return 0;
        int widest = 0;   // a caption of several lines needs its widest line
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        return widest + 2 * l->margin() + 2 * l->frameWidth();
    }
    if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
        return static_cast<QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8;
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title().isEmpty() ? 0 : g->fontMetrics().horizontalAdvance(g->title()) + 8;
    return 0;
}

QString describe(QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

QStringList cutCaptions(QWidget& window) {
    QStringList out;
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        const int need = neededWidth(w);
        if (need > w->width())
            out << QStringLiteral("%1: needs %2 px, has %3").arg(describe(w)).arg(need).arg(w->width());
        // Controls placed directly on the window stay inside it.
        if (w->parentWidget() == &window && !w->isHidden() && need > 0
            && !inside.contains(w->geometry()))
            out << QStringLiteral("%1: outside the window").arg(describe(w));
    }
    return out;
}

// Where a label's caption is drawn: its text, left aligned and centred
// vertically in the label, one pixel in from every edge so that a rule
// merely touching the caption does not count.
QRectF captionRect(const QLabel* l) {
    const QFontMetrics fm = l->fontMetrics();
    const QRect g = l->geometry();
    const int w = std::min(fm.horizontalAdvance(l->text()), g.width());
    const int h = std::min(fm.height(), g.height());
    int left = g.left();
    if (l->alignment() & Qt::AlignHCenter) left += (g.width() - w) / 2;
    else if (l->alignment() & Qt::AlignRight) left = g.right() + 1 - w;
    const int top = g.top() + (g.height() - h) / 2;
    return QRectF(left + 1, top + 1, w - 2, h - 2);
}

bool crosses(const QLineF& line, const QRectF& r) {
    if (r.isEmpty()) return false;
    if (r.contains(line.p1()) || r.contains(line.p2())) return true;
    const QLineF edges[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// The drawn lines of a screen that run through one of its captions.
QStringList crossedCaptions(QWidget& window) {
    QStringList out;
    for (VbLine* line : window.findChildren<VbLine*>()) {
        if (line->isHidden()) continue;
        const QLineF px(line->X1() / kTwipsPerPixel, line->Y1() / kTwipsPerPixel, line->X2() / kTwipsPerPixel,
                        line->Y2() / kTwipsPerPixel);
        for (QLabel* l : line->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->isHidden() || l->text().isEmpty() || l->wordWrap()) continue;
            if (crosses(px, captionRect(l)))
                out << QStringLiteral("line (%1,%2)-(%3,%4) crosses \"%5\"")
                           .arg(line->X1()).arg(line->Y1()).arg(line->X2()).arg(line->Y2()).arg(l->text());
        }
    }
    return out;
}

struct Screen {
    const char* name;
    std::function<QWidget&()> open;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class Captions : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
    void TearDown() override {
        forms().discardAll();
        FormRegistry::flushDiscarded();
    }
    ScopedScriptedShell sh;
};

TEST_P(Captions, AreShownWhole) {
    QWidget& w = GetParam().open();
    const QStringList cut = cutCaptions(w);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_P(Captions, AreCrossedByNoLine) {
    QWidget& w = GetParam().open();
    const QStringList crossed = crossedCaptions(w);
    EXPECT_TRUE(crossed.isEmpty()) << crossed.join(QLatin1Char('\n')).toStdString();
}

// The design-conditions screen under each standard (its captions change),
// and every other screen and dialog as it opens.
const Screen kScreens[] = {
    {"Form3", []() -> QWidget& { return forms().get<Form3>(); }},
    {"Form3Building", []() -> QWidget& { auto& f = forms().get<Form3>(); f.opt_T->setValue(true); return f; }},
    {"Form3Road", []() -> QWidget& { auto& f = forms().get<Form3>(); f.opt_D->setValue(true); return f; }},
    {"Form4", []() -> QWidget& { return forms().get<Form4>(); }},
    // With the fence sketch, the key button and the front-soil frame shown.
    {"Form4FenceAndKey", []() -> QWidget& {
         auto& f = forms().get<Form4>();
         f.chk_F->setValue(1);
         f.opt6->setValue(true);
         return f;
     }},
    {"Form14", []() -> QWidget& { return forms().get<Form14>(); }},
    {"Form21", []() -> QWidget& { return forms().get<Form21>(); }},
    {"Form19", []() -> QWidget& { auto& d = forms().get<Form19>(); d.showRanges(10.125f); return d; }},
    {"Form26", []() -> QWidget& { auto& d = forms().get<Form26>(); d.showRanges(10.125f); return d; }},
    {"Form25", []() -> QWidget& { return forms().get<Form25>(); }},
    {"Form9", []() -> QWidget& { return forms().get<Form9>(); }},
    {"Form10", []() -> QWidget& { return forms().get<Form10>(); }},
    {"Form23", []() -> QWidget& { return forms().get<Form23>(); }},
    {"Form13", []() -> QWidget& { return forms().get<Form13>(); }},
};

INSTANTIATE_TEST_SUITE_P(EveryScreen, Captions, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
