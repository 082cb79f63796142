#pragma once
// The start-up picture: shown while the operator window connects the camera and prepares
// itself; it stays at least 300 ms and closes as soon as the start-up has finished too.
#include <QWidget>

class QTimer;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `hoofd` is the operator window: disabled while the splash shows, enabled and shown
    // when it closes.
    explicit frmSplash(QWidget* hoofd);
    void ShowSplash();
    void ReadyToWork();
    void SplashTimer_Timer();
    void SluitSplash();

    QTimer* SplashTimer = nullptr;
    bool MinimumVerstreken = false;
    bool KlaarVoorWerk = false;
    bool gesloten = false;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* m_hoofd;
};
