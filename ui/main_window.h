// SPDX-License-Identifier: GPL-3.0-or-later
// MDIForm1: the main window, its menus and the child windows it holds.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "recent_files.h"
#include "session.h"
#include "tolver_version.h"
#include "window_host.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class MemberWindow;
class DistributedLoadWindow;
class PointLoadWindow;
class DiagramWindow;
class BracketWindow;
class FileWindow;
class AboutWindow;
class BasisWindow;
class InformationWindow;
class DesignWindow;
class ProjectInfoDialog;
class DeflectionWindow;
class BucklingCurveWindow;
class KnownForcesWindow;
class TimberInformationWindow;
namespace tolver {
struct DesignDetails;
struct PrintInput;
}

inline const QString kProgramVersion = QString::fromLatin1(tolver::kVersionText);

class MainWindow : public QMainWindow, public WindowHost {
  Q_OBJECT

 public:
  // The settings keep the recent files, the folder used last and the
  // window's size and place.
  MainWindow(Session& session, QSettings& settings, QWidget* parent = nullptr);
  // Remembers the window's size and place.
  ~MainWindow() override;
  void RememberPlace();

  // The member window's first load: the child windows and the defaults.
  void EnsureLoaded();
  bool loaded() const { return member_ != nullptr; }

  void ShowChild(QWidget* child, bool atLeftEdge = false) override;
  void HideChild(QWidget* child) override;
  void SetChildEnabled(QWidget* child, bool enabled) override;
  void Show(ChildWindow window, bool atLeftEdge = false) override;
  void Hide(ChildWindow window) override;
  void SetEnabled(ChildWindow window, bool enabled) override;
  void ShowBeside(ChildWindow window, QWidget* anchor) override;
  bool ChildVisible(QWidget* child) const;

  // Runs the analysis, shows its messages and the diagram window.
  void Analyse() override;
  // "Lopeta laskenta": asks first ("Tallennetaanko muutokset?" for a
  // changed case).
  void AskEndProgram() override;
  // Before the case is ended, replaced by a file or by a new member: a case
  // changed since it was saved or opened asks "Tallennetaanko muutokset?".
  // False when the user cancelled or the save failed: nothing goes on.
  bool MaySetCaseAside() override;
  // Saves the case to its file, or through the file window's save-as when
  // it has none. True when the file was written.
  bool SaveCase();
  // The window shown beside `anchor`, whole in the client area, in front
  // (the anchor stays the active window).
  void ShowBeside(QWidget* child, QWidget* anchor);
  // Reads a project file and rebuilds the windows from it; a file read joins
  // the recent files.
  bool OpenProjectFile(const QString& path);
  // A file read or saved: first in the recent files, its folder the file window's.
  void RememberFile(const QString& path);
  RecentFiles& recentFiles() { return recent_; }
  void ShowInformation(const QString& text) override;
  void ClearInformation() override;
  void HideInformation() override;
  void ShowBasis() override;

  // Replaces quitting the application (tests).
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
  // The graphical printout of the current calculation, after the questions.
  void PrintNow() override;
  // Replaces the file dialog that names the PDF file (tests).
  void setAskPdfPath(std::function<QString()> ask) { askPdfPath_ = std::move(ask); }

  MemberWindow* member() const { return member_; }
  DistributedLoadWindow* distributed() const { return distributed_; }
  PointLoadWindow* point() const { return point_; }
  DiagramWindow* diagrams() const { return diagrams_; }
  BracketWindow* bracket() const { return bracket_; }
  FileWindow* fileWindow() const { return fileWindow_; }
  AboutWindow* about() const { return about_; }
  BasisWindow* basis() const { return basis_; }
  InformationWindow* information() const { return information_; }
  DesignWindow* design() const { return design_; }
  ProjectInfoDialog* projectInfo() const { return projectInfo_; }
  DeflectionWindow* deflections() const { return deflections_; }
  BucklingCurveWindow* buckling() const { return buckling_; }
  KnownForcesWindow* knownForces() const { return knownForces_; }
  TimberInformationWindow* timberInformation() const { return timberInformation_; }
  QMenu* windowMenu() const { return windowMenu_; }
  QMenu* fileMenu() const { return fileMenu_; }
  // "Viimeisimmät" of "&Tiedosto" and its entries "&1 …" to "&8 …", as last built.
  QMenu* recentMenu() const { return recentMenu_; }
  const QList<QAction*>& recentFileActions() const { return recentActions_; }
  QAction* action(const QString& text) const;
  Session& session() { return session_; }

  // Recomputes which items of "&Ikkuna" are enabled.
  void UpdateWindowMenu();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // F1 that no child window took: the basis window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildMenus();
  void PlaceAtStart();
  void ShowCaption();
  void KeepOnScreen();
  void FitChildren();
  // Rebuilds the recent-file entries of "&Tiedosto", without the files gone.
  void UpdateRecentFiles();
  void OpenRecentFile(const QString& path);
  QMdiSubWindow* AddChild(QWidget* child);
  QWidget* Child(ChildWindow window) const;
  // What one window's action asks of the others (window_wiring.cpp).
  void ConnectWindows();
  void OpenLoadsFromDiagrams(bool distributed);
  void ShowDesignInformation(const tolver::DesignDetails& details);
  void ShowDistributedFromMenu();
  void ShowPointFromMenu();
  void ShowDiagramsFromMenu();
  void OpenFromMenu();
  void PrintGraphic();
  void PreviewGraphic();
  tolver::PrintInput CurrentPrintInput() const;
  void TakeBack(bool redo);
  // "L&opeta": at once, or after "Tallennetaanko muutokset?".
  void EndProgram();
  void QuitNow();

  Session& session_;
  QSettings& settings_;
  QMdiArea* area_;
  QMenu* windowMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  RecentFiles recent_;
  QMenu* recentMenu_ = nullptr;
  QList<QAction*> recentActions_;
  QList<QAction*> actions_;
  std::function<void()> endProgram_;
  std::function<QString()> askPdfPath_;
  MemberWindow* member_ = nullptr;
  DistributedLoadWindow* distributed_ = nullptr;
  PointLoadWindow* point_ = nullptr;
  DiagramWindow* diagrams_ = nullptr;
  BracketWindow* bracket_ = nullptr;
  FileWindow* fileWindow_ = nullptr;
  AboutWindow* about_ = nullptr;
  BasisWindow* basis_ = nullptr;
  InformationWindow* information_ = nullptr;
  DesignWindow* design_ = nullptr;
  ProjectInfoDialog* projectInfo_ = nullptr;
  DeflectionWindow* deflections_ = nullptr;
  BucklingCurveWindow* buckling_ = nullptr;
  KnownForcesWindow* knownForces_ = nullptr;
  TimberInformationWindow* timberInformation_ = nullptr;
};

extern const char kNotYetAvailable[];
