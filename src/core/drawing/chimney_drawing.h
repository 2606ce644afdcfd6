#pragma once

#include <string>
#include <vector>

#include "base/string_grid.h"
#include "print/page_surface.h"

namespace duno {

struct SpecPart;
struct AssemblyHeaderPart;
struct LineState;

// Where an element of the bill of materials sits in the assembly.
enum class DrawingRole {
    Base,         // condensate trap, liner base
    Cleaning,     // cleaning and inspection pieces, doors
    Connection,   // T-pieces, connection pieces, adapters
    Run,          // pipes and liners
    Roof,         // roof penetration, rain collar
    Termination,  // cone, Meidinger head, cover plate
    Support,      // consoles, carrying pieces, wall brackets
    Block,        // the blocks of the block lines (height column C)
    Accessory,    // clamps, mortar, insulation, labels: not drawn
};

// One row of the bill of materials as the drawing reads it.
struct DrawingRow {
    int row = 0;  // grid row
    std::string code, name;
    int count = 0;
    int a = 0, b = 0, c = 0;  // heights per piece in mm: first flue, second flue, blocks
    DrawingRole role = DrawingRole::Accessory;
    int angle = 90;  // of a connection
    std::string dn;  // the flue's diameter the piece is for
    bool operator==(const DrawingRow&) const = default;
};

// What the drawing needs of the assembly: the grid's rows and the header's figures.
struct DrawingInput {
    std::string line;    // line identifier
    std::string title;   // the assembly's name
    bool nerez = false;  // stainless: double-wall pipes of outer diameter DN II
    std::string dn1, dn2;
    std::string reached;    // the height reached as the header shows it ("8,03")
    std::string requested;  // the required height ("8")
    std::vector<DrawingRow> rows;
    bool operator==(const DrawingInput&) const = default;
};

DrawingRole drawing_role(const std::string& name, int c);
// The rows of the grid (titles in row 0) with their roles.
std::vector<DrawingRow> drawing_rows(const StringGrid& grid);
// The assembly of the main window: its grid, its header and its line.
DrawingInput drawing_input(const SpecPart& spec, const AssemblyHeaderPart& header,
                           const LineState& line);

// The area the drawing takes, in the surface's millimetres.
struct DrawingFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// One drawn element: its grid row and where it lies, for pointing at it.
struct DrawnElement {
    int row = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What was drawn, in the surface's millimetres.
struct ChimneyDrawing {
    int scale = 0;          // 1 : scale; 0 when there was nothing to draw
    double base_y = 0;      // the base line
    double top_y = 0;       // the height reached
    double reached_mm = 0;  // the first flue's stack, in real millimetres
    double requested_mm = 0;
    std::vector<double> connection_y;    // connection axes
    std::vector<DrawnElement> elements;  // every drawn piece, bottom to top per stack
    std::vector<std::string> unsized;    // codes drawn with their role's height
    // The grid row drawn at a point, or 0.
    int row_at(double x, double y) const;
};

// The scales a drawing may take, largest drawing first.
inline constexpr int kDrawingScales[] = {10, 20, 25, 50, 75, 100, 150, 200, 250, 500, 1000};

// Draws the assembly's elevation to scale into the frame: the stacks from the base to the
// termination, connections, supports, roof, dimensions, labels and, under it, the elements
// drawn without their own height. `highlight` (a grid row) is drawn in red.
ChimneyDrawing draw_chimney(const DrawingInput& in, PageSurface& s, const DrawingFrame& frame,
                            int highlight = 0);

}  // namespace duno
