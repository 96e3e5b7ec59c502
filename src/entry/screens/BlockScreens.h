#pragma once
// The two block screens: judge blocks (frm3EnterJudgeBlocks) and team
// blocks (frm3EnterTeamBlocks), on one base that holds the block list, the
// search boxes and the wiring; the editors of Blocks.h do the work.

#include <vector>

#include "entry/Blocks.h"
#include "entry/screens/PrefScreen.h"

class QGroupBox;
class QVBoxLayout;

namespace kalv {

class BlockScreen : public PrefScreen {
  Q_OBJECT
 public:
  void onActivated() override;

 protected:
  BlockScreen(Session& s, const std::string& name, const std::string& caption, BlockEditorBase& editor);
  virtual void activatedSteps() = 0;
  // The list labels labBlock(0)..(count-1) in a frame of the page.
  QWidget* blockList(int count);
  // A frame holding a search box, its buttons and its result box.
  QGroupBox* searchFrame(const QString& name, const QString& title, QLineEdit* search,
                         const std::vector<QWidget*>& buttons, QLineEdit* result);
  void showList(const std::string* texts, int count);
  void afterRun();
  void focusIn(QWidget* w) override;

  std::vector<QLabel*> labBlock_;

 private:
  BlockEditorBase& base_;
};

class frm3EnterJudgeBlocks : public BlockScreen {
  Q_OBJECT
 public:
  explicit frm3EnterJudgeBlocks(Session& s);
  JudgeBlocksEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void gather() override;
  void scatter() override;
  void focusOut(QWidget* w) override;

 private:
  JudgeBlocksEditor editor_;
  QLineEdit *txtSearchA_, *txtSearchResultA_, *txtSearchB_, *txtSearchResultB_;
  QPushButton *cmdSearchB1_, *cmdSearchB2_, *cmdSearchB3_, *cmdStore_, *cmdRemove_;
  std::vector<QWidget*> searchButtons_;
  QLabel* labLast_;
};

class frm3EnterTeamBlocks : public BlockScreen {
  Q_OBJECT
 public:
  explicit frm3EnterTeamBlocks(Session& s);
  TeamBlocksEditor& editor() { return editor_; }

 protected:
  void activatedSteps() override { editor_.activated(); }
  void gather() override;
  void scatter() override;

 private:
  TeamBlocksEditor editor_;
  QLineEdit *txtSearchA_, *txtSearchResultA_, *txtSearchB_, *txtSearchResultB_, *txtSearchT_, *txtSearchResultT_;
  QPushButton *cmdSearchB_, *cmdSearchT_, *cmdStore_, *cmdRemove_, *cmdStoreT_, *cmdRemoveT_;
};

}  // namespace kalv
