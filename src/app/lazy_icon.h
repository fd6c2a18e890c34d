// An icon whose pictures are made the first time something needs one.
//
//   QAction* a = toolbar->addAction(lazyIcon([style] { return style->standardIcon(QStyle::SP_FileIcon); }), text);
//
// Building the main window and laying it out asks nothing of its button
// pictures but whether they exist: the images behind them are decoded when
// a button is first painted (or its sizes are asked for), and then once for
// all copies of the icon. What the icon paints and returns is then exactly
// what the made icon paints and returns.
#pragma once
#include <QIcon>
#include <functional>

// `make` is called at most once, at the first request for a picture, a size
// or a name. Until then the icon counts as not null: it must make a non-null
// icon.
QIcon lazyIcon(std::function<QIcon()> make);
