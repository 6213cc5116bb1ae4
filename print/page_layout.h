// Layout values and scales of the printed page (2100 × 2970, y downwards).
#pragma once

#include <vector>

#include "analysis/results.h"
#include "model/design_case.h"

namespace tolver {

struct PageLayout {
  double left = 200;          // x of the member start
  double loadTop = 700;       // y of the loading drawing
  double momentAxis = 1300;
  double shearAxis = 1960;
  double drawnLength = 1600;  // the member on paper
  double loadHeight = 150;    // height of the largest load
  double halfHeight = 225;    // height of the largest moment or shear
  double xScale = 0;          // paper units per mm of the member
  double loadScale = 1;       // paper units per kN/m2
  double momentScale = 0;     // paper units per N·mm
  double shearScale = 0;      // paper units per N
};

// The maxima the printout uses: RunMaxima rounded to 2 decimals.
RunMaxima PrintedMaxima(const AnalysisResults& r);

// The support reactions (N) rounded to 2 decimals. The analysis stores
// them for a column only; for a beam they are read by the same rule from the
// run envelope: R[1] from V at station 1, R[2] from −V at station n.
ColumnReactions PrintedReactions(const DesignCase& dc, const AnalysisResults& r);

// designed: "&LASKE" has run since the loads were last confirmed.
PageLayout LayoutFor(const DesignCase& dc, const AnalysisResults& r, bool designed);

// The largest |gk| + |QkSum| of the breakpoints (QkSum 0 counts as 0.00001).
double LargestDistributedLoad(const DesignCase& dc);

double PageX(const PageLayout& p, double x);

// Length of a point load's arrow: its total load to the load scale, kept
// between 40 units and the load height so that every arrow shows.
double PointArrowLength(const PageLayout& p, const PointLoad& load);

// The duration classes whose envelopes the diagrams add in thin lines: in a
// Eurocode case the permanent loads alone, and each of the long-term,
// medium-term and short-term classes that exists and differs from the
// all-loads envelope.
std::vector<DurationClass> ClassesDrawn(const DesignCase& dc, const AnalysisResults& r);

}  // namespace tolver
