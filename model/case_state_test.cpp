// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/case_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "analysis/analysis_driver.h"
#include "model/consequence_class.h"
#include "model/geometry.h"
#include "model/loaded_beam_for_tests.h"

namespace tolver {
namespace {

using test::LoadedBeam;

TEST(CaseState, WhatAnEditMakesOld) {
  struct Case {
    CaseEdit edit;
    CaseState after;
  };
  const CaseState current{false, true, true};
  const Case cases[] = {
      {CaseEdit::Analysis, {true, false, false}},
      {CaseEdit::Design, {true, true, false}},
      {CaseEdit::Identity, {true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(AfterEdit(current, c.edit), c.after) << int(c.edit);
}

TEST(CaseState, AnalysisDesignRunSaveAndReplace) {
  const CaseState fresh;
  const CaseState analysed = AfterAnalysis(AfterEdit(fresh, CaseEdit::Analysis));
  EXPECT_EQ(analysed, (CaseState{true, true, false}));
  EXPECT_EQ(AfterDesignRun(analysed, true), (CaseState{true, true, true}));
  EXPECT_EQ(AfterDesignRun(analysed, false), (CaseState{true, true, false}));
  // A run on an old analysis is no current design.
  EXPECT_EQ(AfterDesignRun(AfterEdit(analysed, CaseEdit::Analysis), true),
            (CaseState{true, false, false}));
  // A new analysis makes the design old.
  EXPECT_EQ(AfterAnalysis(CaseState{false, true, true}), (CaseState{false, true, false}));
  EXPECT_EQ(AfterSaved(CaseState{true, true, true}), (CaseState{false, true, true}));
  EXPECT_EQ(AfterCaseReplaced(), CaseState{});
}

TEST(CaseState, WhichChangesMakeTheAnalysisOld) {
  struct Case {
    const char* what;
    std::function<void(DesignCase&)> change;
    bool stale;
  };
  const Case cases[] = {
      {"length", [](DesignCase& dc) { dc.MemberLength = 5000; }, true},
      {"a counted load", [](DesignCase& dc) { dc.DistributedLoads[2].Gk = 3; }, true},
      {"a third breakpoint counted", [](DesignCase& dc) { dc.DistLoadCount = 3; }, true},
      {"qk1 category", [](DesignCase& dc) { SetCategory(dc, SlotId::Qk1, "Lumikuorma sk<2.75 kN/m2"); }, true},
      {"NG", [](DesignCase& dc) { dc.NG = 10; }, true},
      {"consequence class", [](DesignCase& dc) { SetConsequenceClass(dc, ConsequenceClass::CC3); }, true},
      {"bracket", [](DesignCase& dc) { dc.BracketX = 100; }, true},
      {"support type", [](DesignCase& dc) { ChooseSupportType(dc, 2); }, true},
      {"buckling length", [](DesignCase& dc) { dc.BucklingLength = 4000; }, true},
      {"load width", [](DesignCase& dc) { dc.TributaryWidth = 600; }, true},
      {"known forces", [](DesignCase& dc) { dc.Known.Mode = true; }, true},
      {"member id", [](DesignCase& dc) { dc.MemberId = "P1"; }, false},
      {"designer", [](DesignCase& dc) { dc.DesignerName = "AB"; }, false},
      {"title block", [](DesignCase& dc) { dc.Project.Project = "As Oy Esimerkki"; dc.Project.Revision = "A"; }, false},
      {"printout language", [](DesignCase& dc) { dc.OutputLanguage = "englanti"; }, false},
      {"material", [](DesignCase& dc) { dc.MaterialSelection = "Liimapuu GL30c"; }, false},
      {"sizes", [](DesignCase& dc) { dc.SectionB = 90; dc.SectionH = 300; dc.MemberCount = 2; }, false},
      {"extra line", [](DesignCase& dc) { dc.ServiceClass = 1; dc.DeflectionLimit = 400; dc.FoundH = 300; }, false},
      {"kcr", [](DesignCase& dc) { dc.Kcr = 1; }, false},
      {"deflection limits", [](DesignCase& dc) { dc.Deflection.wnetFin = 250; dc.Deflection.precamber = 5; }, false},
      {"fire choices", [](DesignCase& dc) { dc.FireMinutes = 60; dc.FireSides = 4; dc.FireBoard = 1; dc.FireBoardMm = 15; }, false},
      {"floor choices", [](DesignCase& dc) { dc.FloorChecked = 1; dc.FloorWidth = 4000; dc.DeckThickness = 22; }, false},
      {"buckling choices", [](DesignCase& dc) { dc.McrByTable = 1; dc.LtbLoadLevel = 2; }, false},
      // The design run analyses again with the own weight.
      {"own weight", [](DesignCase& dc) { dc.SelfWeight = dc.SelfWeight != 0 ? 0 : 1; }, false},
      {"editing cursors", [](DesignCase& dc) { dc.DistLoadCursor = 2; dc.PointLoadCursor = 3; }, false},
      {"drawing scale", [](DesignCase& dc) { dc.DistLoadScale = 5; }, false},
      {"a row beyond the count", [](DesignCase& dc) { dc.DistributedLoads[3] = {7000, 1, 0, 0}; }, false},
      {"status flags", [](DesignCase& dc) { dc.InputChanged = true; dc.AnalysisDone = false; dc.RedrawLoadWindows = true; }, false},
      {"design code set by a design run", [](DesignCase& dc) { dc.DesignCodeName = "SALL"; }, false},
  };
  const DesignCase analysed = LoadedBeam();
  for (const Case& c : cases) {
    DesignCase dc = analysed;
    c.change(dc);
    EXPECT_EQ(!SameAnalysisInputs(dc, analysed), c.stale) << c.what;
  }
}

// A design stands for the inputs and choices it ran on; the member id, the
// designer, the printout language, the cursors and the flags are no part of it.
TEST(CaseState, WhichChangesMakeTheDesignOld) {
  const struct {
    const char* what;
    std::function<void(DesignCase&)> change;
    bool stale;
  } cases[] = {
      {"a counted load", [](DesignCase& dc) { dc.DistributedLoads[1].Gk = 3; }, true},
      {"material", [](DesignCase& dc) { dc.MaterialSelection = "Liimapuu GL30c"; }, true},
      {"height", [](DesignCase& dc) { dc.SectionH = 360; }, true},
      {"deflection limit", [](DesignCase& dc) { dc.DeflectionLimit = 200; }, true},
      {"fire resistance", [](DesignCase& dc) { dc.FireMinutes = 30; }, true},
      {"floor check", [](DesignCase& dc) { dc.FloorChecked = 1; }, true},
      {"Mcr method", [](DesignCase& dc) { dc.McrByTable = 1; }, true},
      {"own weight", [](DesignCase& dc) { dc.SelfWeight = dc.SelfWeight != 0 ? 0 : 1; }, true},
      {"member id", [](DesignCase& dc) { dc.MemberId = "KP1"; }, false},
      {"checker", [](DesignCase& dc) { dc.Project.Checker = "CD"; }, false},
      {"printout language", [](DesignCase& dc) { dc.OutputLanguage = "englanti"; }, false},
      {"load window redrawn", [](DesignCase& dc) { dc.RedrawLoadWindows = true; }, false},
      {"cursor", [](DesignCase& dc) { dc.DistLoadCursor = 2; }, false},
  };
  const DesignCase designed = LoadedBeam();
  for (const auto& c : cases) {
    DesignCase dc = designed;
    c.change(dc);
    EXPECT_EQ(!SameDesignInputs(dc, designed), c.stale) << c.what;
  }
}

// A found section stands for the inputs it was found with; the member id
// does not touch it, a load or a choice does, and a case without one has
// nothing to leave out. Left out, nothing of the search remains.
TEST(CaseState, AFoundSectionStandsForTheInputsItWasFoundWith) {
  DesignCase found = LoadedBeam();
  found.FoundSectionCode = "GL30c";
  found.FoundB = 90;
  found.FoundH = 315;
  const struct {
    const char* what;
    std::function<void(DesignCase&)> change;
    bool stands;
  } cases[] = {
      {"nothing", [](DesignCase&) {}, true},
      {"member id", [](DesignCase& dc) { dc.MemberId = "KP1"; }, true},
      {"a counted load", [](DesignCase& dc) { dc.DistributedLoads[1].Qk1 = 4; }, false},
      {"service class", [](DesignCase& dc) { dc.ServiceClass = 3; }, false},
      {"no section found", [](DesignCase& dc) { DropFoundSection(dc); dc.ServiceClass = 3; }, true},
  };
  for (const auto& c : cases) {
    DesignCase dc = found;
    c.change(dc);
    EXPECT_EQ(FoundSectionStands(dc, found), c.stands) << c.what;
  }
  DropFoundSection(found);
  EXPECT_EQ(found.FoundSectionCode, "");
  EXPECT_EQ(found.FoundB, 0.0f);
  EXPECT_EQ(found.FoundH, 0.0);
  EXPECT_EQ(found.FoundT, 0.0);
}

// Every output of a result: forces of an older case never, a design shown
// only when it ran on the current inputs and choices.
TEST(CaseState, OutputsRefuseStaleResults) {
  struct Case {
    bool analysisCurrent, designShown, designCurrent;
    std::string_view refusal;  // empty: the output goes on
  };
  const Case cases[] = {
      {true, false, false, {}},                    // forces, no design run since
      {true, true, true, {}},                      // a current design
      {true, true, false, kStaleDesignRefusal},    // a choice or input changed since LASKE
      {false, false, false, kStaleResultRefusal},  // an input changed since Laske
      {false, true, false, kStaleResultRefusal},
  };
  for (const Case& c : cases) {
    const Messages m = StaleResultRefusal(c.analysisCurrent, c.designShown, c.designCurrent);
    if (c.refusal.empty()) {
      EXPECT_TRUE(m.empty());
      continue;
    }
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, c.refusal);
    EXPECT_EQ(m[0].kind, MessageKind::Refusal);
  }
}

TEST(CaseState, ClosingAsksWhenTheCaseDiffersFromItsFile) {
  struct Case {
    bool edited;
    const char* saved;
    const char* now;
    bool asks;
  };
  const Case cases[] = {
      {false, "a", "a", false},
      {false, "a", "b", true},  // a design run wrote its choices
      {true, "a", "a", true},   // an entry typed, not yet confirmed
  };
  for (const Case& c : cases)
    EXPECT_EQ(NeedsSaveQuestion(CaseState{c.edited, false, false}, c.saved, c.now), c.asks)
        << c.edited << c.now;
}

// "&Laske" writes the station count and the design code name; the load
// window its drawing scale and cursors: none of them is a change to save.
TEST(CaseState, AnAnalysisIsNoChangeToSave) {
  const DesignCase saved = LoadedBeam();
  DesignCase dc = saved;
  AnalysisResults r;
  RunAnalysis(dc, r);
  EXPECT_NE(dc.StationCount, saved.StationCount);
  dc.DistLoadScale = 2;
  dc.DistLoadCursor = 2;
  dc.PointLoadCursor = 3;
  dc.DesignCodeName = "SALL";
  EXPECT_EQ(ComparedForSaving(dc), ComparedForSaving(saved));
  dc.DistributedLoads[2].Gk = 3;
  EXPECT_NE(ComparedForSaving(dc), ComparedForSaving(saved));
}

TEST(CaseState, NewMemberStartsFromTheDefaults) {
  DesignCase old = LoadedBeam();
  old.TributaryWidth = 1000;
  SetConsequenceClass(old, ConsequenceClass::CC3);
  old.OutputLanguage = "englanti";
  old.PointLoadCount = 1;
  old.PointLoads[1] = {3000, 5, 0, 0};
  old.MaterialSelection = "Liimapuu GL30c";
  old.SectionB = 115;
  old.SectionH = 585;
  old.ServiceClass = 3;
  old.DeflectionLimit = 400;
  old.MemberId = "P1";
  const DesignCase dc = NewMemberCase(old);
  EXPECT_EQ(dc.MemberLength, 0);
  EXPECT_EQ(dc.SpanLength, 0);
  EXPECT_EQ(dc.DistLoadCount, 0);
  EXPECT_EQ(dc.PointLoadCount, 0);
  EXPECT_EQ(dc.PointLoads[1], PointLoad{});
  EXPECT_EQ(dc.MaterialSelection, "");
  EXPECT_EQ(dc.SectionB, 0);
  EXPECT_EQ(dc.SectionH, 0);
  EXPECT_EQ(dc.ServiceClass, 2);
  EXPECT_EQ(dc.DeflectionLimit, 300);
  EXPECT_EQ(dc.MemberId, "");
  EXPECT_EQ(dc.SupportType, 0);
  // What stays: the load width, CC3 (γG 1.265, γQ 1.65), the language.
  EXPECT_EQ(dc.TributaryWidth, 1000);
  EXPECT_EQ(dc.ConsequenceClassName, "CC3");
  EXPECT_DOUBLE_EQ(dc.GammaG, 1.265);
  EXPECT_DOUBLE_EQ(dc.GammaQ, 1.65);
  EXPECT_EQ(dc.OutputLanguage, "englanti");
  DesignCase zeroWidth = old;
  zeroWidth.TributaryWidth = 0;
  EXPECT_EQ(NewMemberCase(zeroWidth).TributaryWidth, 6000);
}

}  // namespace
}  // namespace tolver
