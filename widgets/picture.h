#pragma once

#include <QLabel>
#include <QString>

// An image control of the game: shows a picture file stretched to its twips size. A vehicle's
// picture name lives in the game state only; the control shows the file. It reports clicks, double-clicks and the mouse-down point in
// twips of its own area.
class Picture : public QLabel {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    // Loads the picture file. A missing or unreadable file is logged and shown as a visible
    // placeholder; the game goes on. Returns false in that case.
    bool loadPicture(const QString& path);
    // Removes the picture.
    void clearPicture();
    QString picturePath() const { return path_; }

signals:
    void clicked();
    void doubleClicked();
    void mouseDownAt(double xTwips, double yTwips);
    void doubleClickedAt(double xTwips, double yTwips);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString path_;
    bool pressed_ = false;
};

// A label that reports clicks (the message board).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
