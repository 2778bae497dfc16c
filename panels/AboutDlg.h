#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;

// Names the program and its version, with the rights notice, the funding
// acknowledgement and a link that starts a mail message to the author.
class CAboutDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    explicit CAboutDlg(QWidget* parent);

    QPushButton* m_btnMail = nullptr;

    static QString AuthorName();
    static QString AuthorEmail();
    static QString RightsNotice();
    static QString FundingText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void OnMailLink();
    void ShowAddressToCopy();
};
