// A reopened design may hold seismic inputs that the design-conditions
// screen refuses (a file written before those rules): "安定性の検討" names the
// input at fault with its own message, as "KA 計算する" does, rather than
// calling the wall impossible or computing with it, and opens no dialog.
#include "project_screen_fixture.h"

#include "app/unsaved_changes.h"
#include "test_support.h"

namespace {

class SeismicCheck : public ProjectScreens {
protected:
    // The finished road-practice seismic design (opt_D1, Kho 0.2 in zone A,
    // φ 30, δ computed) with some of its lines replaced.
    QString variant(const char* name, std::initializer_list<std::pair<int, const char*>> edits) {
        QFile f(rctest::sourceDir() + QStringLiteral("/tests/fixtures/projectfile/road_seismic_key_finished.rcy"));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QStringDecoder dec("windows-31j");
        QStringList lines = QString(dec.decode(f.readAll())).split(QStringLiteral("\r\n"));
        for (const auto& [n, text] : edits) lines[n - 1] = QString::fromUtf8(text);
        QStringEncoder enc("windows-31j");
        const QString p = path(QString::fromUtf8(name));
        QFile out(p);
        if (!out.open(QIODevice::WriteOnly)) return QString();
        out.write(enc.encode(lines.join(QStringLiteral("\r\n"))));
        return p;
    }
};

}  // namespace

TEST_F(SeismicCheck, TheStabilityCheckNamesTheSeismicInputAtFault) {
    constexpr int kSlope = 11, kDelta = 14, kKho = 87, kDeltaComputed = 178;
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> edits;
        const char* message;   // nullptr: checked
    };
    const Case cases[] = {
        {"as saved", {}, nullptr},
        {"negative Kh", {{kKho, "-2"}}, "震度の値が正しくありません。"},
        {"Kh beyond the seismic earth pressure", {{kKho, "1.74"}}, "震度の値が正しくありません。"},
        // Outside its row: refused as the gate refuses it, with its sentence.
        {"slope at a right angle", {{kSlope, "100"}}, "地平面と水平面とのなす角度には90°未満の値を入力してください。"},
        {"typed δ past a right angle with θk", {{kKho, "0.6"}, {kDelta, "60"}, {kDeltaComputed, "0"}},
         "壁面摩擦角の値が正しくありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDroppingEdits(variant("variant.rcy", c.edits));
        forms().get<Form3>().cmd3->click();   // "寸法の入力 >"
        sh->reset();

        forms().get<Form4>().cmd3->click();   // "安定性の検討"

        EXPECT_TRUE(sh->modals().empty()) << sh->modalNames().join(QStringLiteral(",")).toStdString();
        if (!c.message) {
            EXPECT_TRUE(sh->messages().empty()) << lastMessage().toStdString();
            EXPECT_TRUE(forms().get<Form4>().Label26->Visible());
            continue;
        }
        EXPECT_EQ(sh->messageTexts(), QStringList{QString::fromUtf8(c.message)});
    }
}
