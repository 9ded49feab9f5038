/*
 * Checks the life of a form: loading on first touch, showing, modal display, unloading with its
 * two chances to cancel, and deletion. The test forms write their handler calls to one shared log,
 * and the tests compare it to prove which handlers ran and in what order. Unloading takes a form
 * off the loaded list at once but deletes the object later, so QPointers watch the object while
 * FlushDeletes decides when the deletion happens. Since loaded forms outlast a test body, the
 * fixture unloads them after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Form.h"

namespace {

// Shared by all the forms, so the order between different forms can be compared too. Emptied
// before each test, and again inside a test where the earlier entries do not matter.
QStringList g_log;

// Settled by each test: whether the forms' handlers cancel.
bool g_cancelQuery = false;
bool g_cancelUnload = false;

// Can refuse an unload at either stage. Resizes and activations are counted instead of logged, so
// the exact log comparisons do not depend on how many the window system delivers.
class FormA : public plat::Form {
protected:
    void OnLoad() override { g_log << "A load"; }
    void OnQueryUnload(bool& cancel) override { g_log << "A query"; cancel = g_cancelQuery; }
    void OnUnload(bool& cancel) override { g_log << "A unload"; cancel = g_cancelUnload; }
    void OnResize() override { ++resizes; }
    void OnActivate() override { ++activations; }

public:
    int resizes = 0;
    int activations = 0;
};

// Has no query handler of its own, so unloading it logs a single line.
class FormB : public plat::Form {
protected:
    void OnLoad() override { g_log << "B load"; }
    void OnUnload(bool&) override { g_log << "B unload"; }
};

// Its Unload handler ends the program the way the exit procedure does: every loaded form,
// the last loaded first, itself included.
class FormExit : public plat::Form {
protected:
    void OnUnload(bool&) override
    {
        g_log << "Exit unload";
        // A copy of the list, because each unload removes a form from the real one while the loop
        // runs.
        auto forms = plat::Forms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            plat::Unload(*it);
    }
};

// A button whose click unloads its own form and then goes on using the form.
class FormSelfUnload : public plat::Form {
public:
    QPushButton* button = new QPushButton(Client());
    int after = 0;

protected:
    void OnLoad() override
    {
        // Runs inside the button's own click signal, so deleting the form here would destroy both
        // the sender and the captured this before the handler ends.
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            plat::Unload(this);
            plat::DoEvents();
            after = 1; // the form must still exist here
        });
    }
};

// Carries out the deferred deletions for all objects. The tests run outside an event loop, where
// Qt keeps such deletions pending, so they must be asked for explicitly.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct FormFixture : ::testing::Test {
    void SetUp() override
    {
        g_log.clear();
        g_cancelQuery = g_cancelUnload = false;
    }
    void TearDown() override
    {
        // Cleared before unloading: a test that ended with a cancel flag set would otherwise keep
        // its FormA loaded into the next test.
        g_cancelQuery = g_cancelUnload = false;
        for (plat::Form* f : plat::Forms())
            plat::Unload(f);
        FlushDeletes();
    }
};

TEST_F(FormFixture, TouchingLoadsHiddenOnceInLoadOrder)
{
    EXPECT_FALSE(plat::IsLoaded<FormA>());
    // FormOf loads the form when there is none, just as Load does; both return the existing one
    // afterwards, so each load is logged once.
    FormB* b = plat::FormOf<FormB>();
    FormA* a = plat::Load<FormA>();
    EXPECT_EQ(plat::FormOf<FormA>(), a);
    EXPECT_EQ(plat::Load<FormB>(), b);
    EXPECT_TRUE(plat::IsLoaded<FormA>());
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(b->Visible());
    // The order is that of loading: b was touched first.
    EXPECT_EQ(plat::Forms(), (std::vector<plat::Form*>{b, a}));
    EXPECT_EQ(g_log, (QStringList{"B load", "A load"}));

    a->Show();
    EXPECT_TRUE(a->Visible());
    a->Hide();
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(a->Loaded());
}

TEST_F(FormFixture, UnloadAsksAndCancelKeepsTheForm)
{
    QPointer<FormA> a = plat::Load<FormA>();
    g_cancelQuery = true;
    // A cancel at the query stage ends the unload there: "A unload" is missing from the log.
    EXPECT_FALSE(plat::Unload<FormA>());
    EXPECT_EQ(g_log, (QStringList{"A load", "A query"}));
    g_cancelQuery = false;
    g_cancelUnload = true;
    // Now the query passes and the second handler refuses; the form stays loaded just the same.
    EXPECT_FALSE(plat::Unload(a));
    EXPECT_TRUE(plat::IsLoaded<FormA>());

    g_cancelUnload = false;
    g_log.clear();
    EXPECT_TRUE(plat::Unload(a));
    EXPECT_EQ(g_log, (QStringList{"A query", "A unload"}));
    EXPECT_FALSE(plat::IsLoaded<FormA>());
    EXPECT_TRUE(plat::Forms().empty());
    ASSERT_TRUE(a); // deleted later, not at once
    FlushDeletes();
    EXPECT_FALSE(a);

    // Unloading what is not loaded does nothing; touching it again loads a new one.
    g_log.clear();
    // A form that is not loaded counts as unloaded, and asking must not load one first.
    EXPECT_TRUE(plat::Unload<FormA>());
    EXPECT_TRUE(g_log.isEmpty());
    plat::Load<FormA>();
    EXPECT_EQ(g_log, (QStringList{"A load"}));
}

TEST_F(FormFixture, CloseBoxGoesThroughTheSameUnload)
{
    QPointer<FormA> a = plat::Load<FormA>();
    a->Show();
    g_cancelUnload = true;
    // QWidget::close() returns false when the close is refused, so the cancel has to reach Qt's
    // close event.
    EXPECT_FALSE(a->close());
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(plat::IsLoaded<FormA>());

    g_cancelUnload = false;
    g_log.clear();
    EXPECT_TRUE(a->close());
    EXPECT_EQ(g_log, (QStringList{"A query", "A unload"}));
    EXPECT_FALSE(plat::IsLoaded<FormA>());
    FlushDeletes();
    EXPECT_FALSE(a);
}

TEST_F(FormFixture, UnloadUnderItsOwnHandlerDeletesOnlyAfterwards)
{
    QPointer<FormSelfUnload> f = plat::Load<FormSelfUnload>();
    f->Show();
    f->button->setGeometry(0, 0, 50, 20);
    // The click runs its handler before returning, so the unload, DoEvents and the write to after
    // have all happened by the next line.
    QTest::mouseClick(f->button, Qt::LeftButton);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->after, 1);
    EXPECT_FALSE(plat::IsLoaded<FormSelfUnload>());
    FlushDeletes();
    EXPECT_FALSE(f);
}

TEST_F(FormFixture, ExitFromInsideAnUnloadHandlerUnloadsEveryFormOnce)
{
    plat::Load<FormA>();
    QPointer<FormExit> e = plat::Load<FormExit>();
    plat::Load<FormB>();
    g_log.clear();
    EXPECT_TRUE(plat::Unload(e));
    // Loaded as A, Exit, B and unloaded backwards from within Exit's handler: B, then Exit, which
    // is already being unloaded and is not asked again, then A.
    EXPECT_EQ(g_log, (QStringList{"Exit unload", "B unload", "A query", "A unload"}));
    EXPECT_TRUE(plat::Forms().empty());
}

TEST_F(FormFixture, ShowModalReturnsWhenHiddenOrUnloaded)
{
    FormA* a = plat::Load<FormA>();
    // Must be queued before ShowModal, which does not return until the form is hidden or unloaded;
    // the timer fires inside its wait.
    QTimer::singleShot(0, a, [a] { a->Hide(); });
    a->ShowModal();
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(plat::IsLoaded<FormA>());

    QPointer<FormA> guard(a);
    QTimer::singleShot(0, a, [a] { plat::Unload(a); });
    a->ShowModal();
    EXPECT_FALSE(plat::IsLoaded<FormA>());
    FlushDeletes();
    EXPECT_FALSE(guard);
}

TEST_F(FormFixture, GeometryInTwipsAndWindowState)
{
    FormA* a = plat::Load<FormA>();
    // Twips per pixel, from 1440 twips to the inch: at 96 dots per inch it is 15. Positions and
    // sizes land on whole pixels, so a value read back may differ by up to one pixel.
    const double tpp = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    a->Move(1440, 720, 4800, 3600);
    EXPECT_NEAR(a->Left(), 1440, tpp);
    EXPECT_NEAR(a->Top(), 720, tpp);
    EXPECT_NEAR(a->Width(), 4800, tpp);
    EXPECT_NEAR(a->Height(), 3600, tpp);
    EXPECT_LE(a->ScaleHeight(), a->Height());

    // Move may already have caused resizes, so only the growth from here on is compared.
    const int resizes = a->resizes;
    a->Show();
    a->SetWidth(6000);
    EXPECT_NEAR(a->Width(), 6000, tpp);
    EXPECT_GT(a->resizes, resizes);

    EXPECT_EQ(a->WindowState(), plat::FormState::Normal);
    a->SetWindowState(plat::FormState::Maximized);
    EXPECT_EQ(a->WindowState(), plat::FormState::Maximized);
    a->SetWindowState(plat::FormState::Minimized);
    EXPECT_EQ(a->WindowState(), plat::FormState::Minimized);
    // Coming from Maximized through Minimized, Normal must not fall back to Maximized.
    a->SetWindowState(plat::FormState::Normal);
    EXPECT_EQ(a->WindowState(), plat::FormState::Normal);
}

TEST_F(FormFixture, ActivateRunsWhenTheFormBecomesActive)
{
    FormA* a = plat::Load<FormA>();
    a->Show();
    // The window system activates a window in its own time, so the test waits before it looks at
    // the count.
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));
    EXPECT_GE(a->activations, 1);
}

} // namespace

namespace {

// A dialog whose button unloads the screen that showed it, then itself.
class FormDialog : public plat::Form {
public:
    QPushButton* button = new QPushButton(Client());
    QPointer<plat::Form> caller;

protected:
    void OnLoad() override
    {
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            // The caller goes first, while its click handler is still waiting in ShowModal;
            // unloading the dialog afterwards ends that wait.
            plat::Unload(caller);
            plat::Unload(this);
        });
    }
};

// A screen whose button shows the dialog modally and goes on using itself afterwards.
class FormCaller : public plat::Form {
public:
    QPushButton* button = new QPushButton(Client());
    bool aliveAfterModal = false;
    bool aliveAfterEvents = false;

protected:
    void OnLoad() override
    {
        QObject::connect(button, &QPushButton::clicked, this, [this] {
            // Turns null if the form is deleted, and the results go to the global log, so the
            // outcome can be recorded without touching a form that is gone.
            QPointer<FormCaller> self(this);
            FormDialog* dialog = plat::Load<FormDialog>();
            dialog->caller = this;
            dialog->button->setGeometry(0, 0, 50, 20);
            QTimer::singleShot(0, dialog, [dialog] { QTest::mouseClick(dialog->button, Qt::LeftButton); });
            dialog->ShowModal();
            g_log << (self ? "alive after modal" : "gone after modal");
            // Processes events once more with the caller already unloaded; its pending deletion
            // must not be carried out here, as this handler is still running.
            plat::DoEvents();
            g_log << (self ? "alive after events" : "gone after events");
        });
    }
};

} // namespace

TEST_F(FormFixture, UnloadFromAModalDialogDeletesTheCallerOnlyAfterItsHandler)
{
    QPointer<FormCaller> caller = plat::Load<FormCaller>();
    caller->Show();
    caller->button->setGeometry(0, 0, 50, 20);
    QTest::mouseClick(caller->button, Qt::LeftButton);
    // Neither form logs its own load or unload, so these two lines are the whole log.
    EXPECT_EQ(g_log, (QStringList{"alive after modal", "alive after events"}));
    EXPECT_FALSE(plat::IsLoaded<FormCaller>());
    EXPECT_FALSE(plat::IsLoaded<FormDialog>());
    FlushDeletes();
    EXPECT_FALSE(caller);
}
