/*
 * Turns an F1 key press into a help request. An application-wide event filter catches the key and
 * works out a help id, from the highlighted entry if a menu is open, otherwise from the class
 * names of a widget and its parents. ContextHelpRequest turns that id into a request, which goes
 * to the installer's open callback.
 */
#include "settings/ContextHelp.h"

#include <cxxabi.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// The class name as written, without its namespaces.
std::string classNameOf(const QWidget& w) {
  const char* mangled = typeid(w).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, so free releases the buffer; on failure the mangled name
  // is used as it is.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && name ? name.get() : mangled;
  const auto colon = s.rfind("::");
  return colon == std::string::npos ? s : s.substr(colon + 2);
}

class CContextHelpFilter : public QObject {
 public:
  CContextHelpFilter(QObject* owner, std::function<bool()> challengesMode, std::function<void(const sHelpRequest&)> open)
      : QObject(owner), m_ChallengesMode(std::move(challengesMode)), m_Open(std::move(open)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
    // A held key is swallowed, so one press opens one page.
    if (key->isAutoRepeat()) return true;
    m_Open(ContextHelpRequest(mHelpId(watched), m_ChallengesMode && m_ChallengesMode()));
    return true;
  }

 private:
  static int mHelpId(QObject* watched) {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      bool ok = false;
      const int command = menu->activeAction() ? menu->activeAction()->data().toInt(&ok) : 0;
      // An open menu without a usable command gives 0, the table of contents, and never falls back
      // to the focus.
      return ok && command > 0 ? kMenuHelpBase + command : 0;
    }
    // Keys come to the window first (not a widget), then to the widget with the focus.
    const QWidget* w = qobject_cast<QWidget*>(watched);
    if (!w) w = QApplication::focusWidget();
    if (!w) w = QApplication::activeWindow();
    return DialogHelpIdOf(w);
  }

  std::function<bool()> m_ChallengesMode;
  std::function<void(const sHelpRequest&)> m_Open;
};

}  // namespace

int DialogHelpIdOf(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (const int t = DialogTemplateOf(classNameOf(*w))) return kDialogHelpBase + t;
  return 0;
}

void InstallContextHelp(QObject* owner, std::function<bool()> challengesMode,
                        std::function<void(const sHelpRequest&)> open) {
  // The application object must exist by now; owner deletes the filter, and Qt then drops it from
  // the application's list.
  qApp->installEventFilter(new CContextHelpFilter(owner, std::move(challengesMode), std::move(open)));
}
