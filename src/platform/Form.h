// Screens as the program's windows: a form with a menu bar and a content area for controls
// placed in twips, the classic life cycle (Load, QueryUnload / Unload with Cancel, Resize,
// Activate), modeless and modal showing, and the forms collection in load order.
//
// Touching a screen that is not loaded loads it hidden (FormOf<T>). Unloading asks the form
// (QueryUnload, then Unload; either may cancel), takes it out of the collection, hides it and
// deletes it later, never under its own running handler, nor under a handler that showed the
// modal dialog from which it was unloaded. Closing the window with its close box goes the
// same way.
#pragma once

#include <QMainWindow>
#include <typeinfo>
#include <vector>

namespace plat {

enum class FormState { Normal, Minimized, Maximized };

class Form;

namespace detail {
void LoadForm(Form* form);
Form* FindForm(const std::type_info& type);
} // namespace detail

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Loads the form when needed, then shows it modeless.
    void Show();
    // Loads the form when needed, shows it modal and returns when it is hidden or unloaded.
    void ShowModal();
    void Hide();
    bool Visible() const { return isVisible(); }
    // In the forms collection (loaded and not yet unloaded).
    bool Loaded() const { return state_ == Loaded_; }

    // The content area below the menu bar: the parent of the form's controls.
    QWidget* Client() const { return client_; }

    FormState WindowState() const;
    void SetWindowState(FormState state);

    // The outer window in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    void SetLeft(int left) { Move(left, Top(), Width(), Height()); }
    void SetTop(int top) { Move(Left(), top, Width(), Height()); }
    void SetWidth(int width) { Move(Left(), Top(), width, Height()); }
    void SetHeight(int height) { Move(Left(), Top(), Width(), height); }
    // The content area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Puts the window in the middle of the primary screen. Show and ShowModal do this the first
    // time a form is shown, because every screen of the program opens centred.
    void CenterOnScreen();

signals:
    // The form was hidden (by code or by unloading); ends a modal showing.
    void hidden();

protected:
    virtual void OnLoad() {}
    virtual void OnQueryUnload(bool& cancel) { (void)cancel; }
    virtual void OnUnload(bool& cancel) { (void)cancel; }
    virtual void OnResize() {}
    virtual void OnActivate() {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend void detail::LoadForm(Form* form);
    friend bool Unload(Form* form);

    enum State { NotLoaded_, Loaded_, Unloading_, Gone_ };
    void CenterOnFirstShow();

    State state_ = NotLoaded_;
    bool shownOnce_ = false;
    QWidget* client_;
};

// The loaded forms, in load order.
std::vector<Form*> Forms();

// Unloads the form; false when its QueryUnload or Unload cancelled, true when it is gone
// (also when it was not loaded, which does nothing).
bool Unload(Form* form);

// The one loaded instance of T, loading it hidden (create + OnLoad) when there is none.
template <class T>
T* Load()
{
    if (Form* f = detail::FindForm(typeid(T)))
        return static_cast<T*>(f);
    T* f = new T();
    detail::LoadForm(f);
    return f;
}

template <class T>
T* FormOf()
{
    return Load<T>();
}

template <class T>
bool IsLoaded()
{
    return detail::FindForm(typeid(T)) != nullptr;
}

template <class T>
bool Unload()
{
    Form* f = detail::FindForm(typeid(T));
    return f ? Unload(f) : true;
}

} // namespace plat
