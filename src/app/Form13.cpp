#include "app/Form13.h"
#include "platform/vbcontrols.h"

#include <QApplication>
#include <QStyle>

Form13::Form13() {
    setCaption(QStringLiteral("ルミナフ"));
    setClientSizeTwips(5400, 2400);
    setFixedSize(sizeHint());

    Image1 = new QLabel(this);
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon) : windowIcon();
    Image1->setPixmap(icon.pixmap(32, 32));
    Image1->setGeometry(twipsRect(360, 360, 480, 480));

    Label1 = new VbLabel(QStringLiteral("ルミナフ Version 1.86"), this);
    Label1->setGeometry(twipsRect(1200, 360, 3900, 300));
    Label2 = new VbLabel(QStringLiteral("鉄筋コンクリート片持ち擁壁の設計計算"), this);
    Label2->setGeometry(twipsRect(1200, 780, 3900, 300));

    cmd1 = new VbCommandButton(QStringLiteral("ＯＫ"), this);
    cmd1->setGeometry(twipsRect(2100, 1680, 1200, 375));
    connect(cmd1, &QPushButton::clicked, this, &Form13::cmd1_Click);
    // Enter and Escape both close the box, as its only button does.
    setDefaultButton(cmd1);
    setCancelButton(cmd1);
}

void Form13::cmd1_Click() { forms().discard(this); }
