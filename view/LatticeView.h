#pragma once

#include "AtomPick.h"
#include "FrameInput.h"
#include "Lattice.h"
#include "Material.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CControlView;
class CLatticeSurface;
class CSceneRenderer;
class QOpenGLContext;
class QOpenGLWindow;
class QPaintDevice;
struct CatalogueRow;

// Key and button state of a mouse message, as the handlers below receive it.
enum MouseFlag : unsigned {
    kMouseLeft = 0x01,
    kMouseRight = 0x02,
    kMouseShift = 0x04,
    kMouseControl = 0x08,
    kMouseMiddle = 0x10,
    kMouseX1 = 0x20,
    kMouseX2 = 0x40,
};

// The 3D pane: owns the lattice, every display option, the camera and the
// materials, and draws the scene with OpenGL into a native window of its own
// (LatticeSurface.h) that fills it. State changes never draw; they ask for a
// frame (Redraw()), and the single draw path renders from the lists.
//
// The option flags are plain public fields: the control panel and the catalogue
// read and write them directly, and a check box's handler flips its flag.
class CLatticeView : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CLatticeView)

public:
    explicit CLatticeView(QWidget* parent = nullptr);
    ~CLatticeView() override;

    // Hands over a structure: the texts (null is an empty text), the codes, radii and
    // axes in angstrom, angles in degrees. Rebuilds every scene list; draws nothing
    // and marks no close-packed planes (the Miller plane's layer it marks again).
    void SetLattice(const wchar_t* name, const wchar_t* formula, const wchar_t* latticeLabel,
                    const wchar_t* siteLabel, const wchar_t* mineral, const wchar_t* structure,
                    const wchar_t* imageFile, const wchar_t* caption, int system, int centering,
                    int siteType, int siteFill, double latticeRadius, double siteRadius, double a,
                    double b, double c, double alpha, double beta, double gamma);

    // Rebuilding on behalf of the control panel.
    void ToggleMultipleCells();
    void PreviousLayer(int plane); // plane 0..3 for planes 1 to 4
    void NextLayer(int plane);
    void HideSites();
    void ShowSitesHalfI(int tetrahedral);
    void ShowSitesHalfII(int tetrahedral);
    void ShowSitesAll(int tetrahedral);
    void ResetRotation();

    // The Miller plane (LatticeViewMiller.cpp): one layer of any family (hkl), on
    // every structure, beside the close-packed planes. Every change marks the
    // atoms on the layer again and tells the Miller hook; so does every rebuild,
    // and a new structure keeps the indices and whether the plane is shown, with
    // the layer brought into the new family's range. Each asks for a frame.
    void ShowMillerPlane(bool shown);
    // Invalid indices are refused. The layer stays where the new family still
    // reaches it, else it goes to the nearest layer that meets the cell or block.
    void SetMillerIndices(MillerIndices indices);
    // Step through the layers that meet the cell or block, wrapping round at
    // either end as the close-packed planes do.
    void PreviousMillerLayer();
    void NextMillerLayer();
    // Turns the model the least way that brings the family's normal to point at the
    // viewer, so that the plane faces the screen; nothing while the plane is off.
    void ViewAlongMillerNormal();
    MillerFamily CurrentMillerFamily() const;
    // The lattice points on the current layer within the cell or block, counted
    // also while the plane is off.
    int MillerPointsOnLayer() const { return m_millerPoints; }
    // Whether the indices are written with four numbers, h k i l: for hexagonal
    // axes (a = b, 90, 90 and 120 degrees) alone, where i = -(h + k) is defined.
    bool MillerFourIndex() const;
    // Told after each of the changes above, so that the controls beside the view follow.
    using MillerHook = std::function<void()>;
    void SetMillerHook(MillerHook changed) { m_millerHook = std::move(changed); }

    // Camera (LatticeViewCamera.cpp).
    void SetHomeOrientation();
    void SetVertexOrientation();
    void SetVertexForwardOrientation();
    void SetEdgeOrientation();
    void ZoomIn();
    void ZoomOut();
    void StartAnimation();
    void StopAnimation();
    // The rotation commands 32822 to 32833 (arrow keys, Insert and Delete).
    void OnRotationCommand(int command);
    void OnLButtonDown(unsigned flags, QPoint point);
    void OnMouseMove(unsigned flags, QPoint point);
    // A release of the left button where it was pressed is a click, which picks
    // (LatticeViewPicks.cpp); after a drag it does nothing.
    void OnLButtonUp(unsigned flags, QPoint point);
    bool OnMouseWheel(unsigned flags, short zDelta, QPoint point);
    // One step of the spin between frames: adds what is pending to the spin angles
    // and asks for the next frame. Runs after every finished frame while spinning.
    void AdvanceSpin();
    // Spin frames are held to one per refresh of the screen; the benchmark
    // switches that off to see how fast frames can be drawn.
    void SetPacedToRefresh(bool paced) { m_pacedToRefresh = paced; }

    // Runs the Preferences dialog and applies its scheme, presentation background
    // and quality.
    void EditPreferences();
    // Puts colour scheme 0 to kColorSchemeCount - 1 into the materials (any other
    // number is ignored) and tells the scheme hook, so that the colours shown
    // beside the view follow. Draws nothing.
    void SetColorScheme(int scheme);
    using SchemeHook = std::function<void()>;
    void SetSchemeHook(SchemeHook changed) { m_schemeHook = std::move(changed); }
    // Shows the Properties sheet of the structure on show, through the Properties hook.
    void ShowProperties();

    // The catalogue entries, in menu order, commands 32778 to 32821: each hands its
    // row to the entry hook (LatticeViewHooks.cpp).
    void LoadPrimitiveCubic();
    void LoadBodyCenteredCubic();
    void LoadFaceCenteredCubic();
    void LoadPrimitiveTetragonal();
    void LoadBodyCenteredTetragonal();
    void LoadPrimitiveOrthorhombic();
    void LoadBodyCenteredOrthorhombic();
    void LoadEndCenteredOrthorhombic();
    void LoadFaceCenteredOrthorhombic();
    void LoadPrimitiveHexagonal();
    void LoadPrimitiveTrigonal();
    void LoadPrimitiveMonoclinic();
    void LoadEndCenteredMonoclinic();
    void LoadPrimitiveTriclinic();
    void LoadClosePackedCubic();
    void LoadClosePackedHexagonal();
    void LoadAluminum();
    void LoadCarbon();
    void LoadCopper();
    void LoadGold();
    void LoadIron();
    void LoadMagnesium();
    void LoadPlatinum();
    void LoadSilicon();
    void LoadSodium();
    void LoadTungsten();
    void LoadBariumChloride();
    void LoadBerylliumOxide();
    void LoadCadmiumChloride();
    void LoadCadmiumIodide();
    void LoadCadmiumSelenide();
    void LoadCalciumFluoride();
    void LoadCesiumChloride();
    void LoadCesiumIodide();
    void LoadCobaltSelenide();
    void LoadLithiumOxide();
    void LoadMagnesiumChloride();
    void LoadNickelArsenide();
    void LoadPotassiumBromide();
    void LoadPotassiumSulfide();
    void LoadSodiumChloride();
    void LoadVanadiumBromide();
    void LoadZincSulfideI();
    void LoadZincSulfideII();

    // How the view finds the control panel beside it, at each use (null when none).
    void SetControlPanelLookup(std::function<CControlView*()> lookup) {
        m_controlPanelLookup = std::move(lookup);
    }
    CControlView* ControlPanel() const {
        return m_controlPanelLookup ? m_controlPanelLookup() : nullptr;
    }

    // What the view asks of the libraries above it, installed by the application
    // as it installs the lookup above: carrying out a structure command (the
    // catalogue's) and showing the Properties sheet (the panels'). The view links
    // neither; without a hook the entries and ShowProperties do nothing.
    using EntryHook = std::function<void(CLatticeView&, const CatalogueRow&)>;
    using PropertiesHook = std::function<void(CLatticeView&)>;
    void SetEntryHook(EntryHook run) { m_entryHook = std::move(run); }
    void SetPropertiesHook(PropertiesHook show) { m_propertiesHook = std::move(show); }

    // Picking and measuring (LatticeViewPicks.cpp). A click picks the drawn atom
    // under the point (logical pixels of the view) under the last frame's
    // camera: up to three, and a fourth starts again from that one. A click on
    // a picked atom takes it back; a click on no atom clears them all, as a new
    // structure does. The block and the sites shown keep the picks whose atoms
    // are still drawn, and drop all where one is not.
    void PickAt(QPoint point);
    void ClearPicks();
    std::vector<AtomRef> Picks() const;
    // The status bar's line for the picks, and the clipboard's text; empty without any.
    QString MeasurementStatus() const;
    QString MeasurementText() const;
    // Told the status line whenever the picks change (empty once there are none).
    using MeasurementHook = std::function<void(const QString&)>;
    void SetMeasurementHook(MeasurementHook show) { m_measurementHook = std::move(show); }

    // Asks for a frame of the scene as it is now; frames come at most once per
    // refresh and not while the view is hidden.
    void Redraw();
    // Drawing (LatticeView.cpp): times one frame of the scene into m_lastDrawSeconds.
    // It goes into the framebuffer bound (the window's own when painting).
    void OnDraw();
    // Draws one frame into a framebuffer of the view's size and reads it back,
    // in device pixels; a null image while the view has no context yet.
    QImage grabFramebuffer();
    // The view's GL context and the window it draws into, for tests and the benchmark.
    void makeCurrent();
    void doneCurrent();
    QOpenGLContext* context() const;
    QOpenGLWindow* Surface() const;
    QSurfaceFormat format() const; // what the window asks for
    // Whether the pane has a usable OpenGL context; without one it stays empty.
    bool HasContext() const { return m_hasContext; }
    // The renderer in use (null before the context exists).
    CSceneRenderer* Renderer() const { return m_renderer.get(); }
    // Samples per pixel of the last frame: 0 when it was drawn straight into the
    // view's own framebuffer.
    int FrameSamples() const { return m_camera.samples; }
    // What a renderer draws from: the scene and the options as they are now,
    // under the camera of the last frame.
    FrameInput CurrentFrame() const;
    // Multiplies the current GL matrix by the camera's model-view matrix as it
    // stands, without the turns still pending (LatticeViewCamera.cpp).
    void MultiplyModelView() const;

    float m_rotation[16]; // accumulated rotation, column-major
    CLattice m_lattice;
    float m_homeDistance = -10.0f;                    // eye distance every preset restores
    float m_distance = -10.0f;                        // z translation of the scene (zoom)
    float m_lightDir[3] = {-0.5f, 0.70710678f, 0.5f}; // upper left, in front
    double m_spinAngles[3] = {0, 0, 0};               // outer rotation, degrees about x, y, z
    double m_pendingRot[3] = {0, 0, 0};               // screen-axis increments for the next draw
    double m_presetAngles[3] = {15, 135, 0};          // inner rotation, degrees about x, y, z
    QPoint m_lastMouse{0, 0};
    int m_multipleCells = 0;
    int m_largeAtoms = 1;
    int m_showHighlight = 0;
    int m_showRods = 1;
    int m_showAxes = 0;
    int m_showEdges = 0;
    Material m_materials[kMaterialCount];
    int m_colorScheme = 0;
    int m_presentationBackground = 0; // 0 white, 1 black: the presentation mode's background
    int m_quality = 5;                // 1 to 10
    int m_animating = 0;
    double m_lastDrawSeconds = 0.0;
    double m_lastSpinSeconds = 0.0; // the real time the last spin step stood for
    int m_curSiteType = 0;          // codes of the last SetLattice
    int m_curSiteFill = 0;
    int m_planeShown[4] = {0, 0, 0, 0};
    int m_planeLayer[4] = {1, 1, 1, 1};
    int m_closePacked = 0;
    // Set through the Miller operations above, which mark and clip anew.
    int m_millerShown = 0;
    MillerIndices m_miller;
    int m_millerLayer = 0;
    // Drawn over the picture (ReadingOverlays.h): the key to the colours, the
    // triad of the cell axes and the atoms' symbols. The key is on at start: it
    // answers a student's first question, which colour is which atom.
    int m_showLegend = 1;
    int m_showCellAxes = 0;
    int m_showAtomLabels = 0;
    // Presentation mode (the main window's View command): the look of
    // PresentationLook.h, for a projector.
    int m_presentation = 0;

protected:
    // The GL steps, as its window calls them: the context is current, except
    // that a resize comes without one when not called by the window.
    virtual void initializeGL();
    virtual void resizeGL(int width, int height);
    virtual void paintGL();
    // Events sent to the view itself, and those its window passes on.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab gives the view the focus; its window shows the focus mark meanwhile
    // (FocusMark.h). A focus the window hands back when it is active again keeps
    // the mark as it was, so the view that has the focus at start shows none.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class CLatticeSurface; // calls the GL steps below and passes the mouse on

    void OnCreate();
    void CreateRenderer();
    void OnSize(int cx, int cy);
    void RenderScene();
    void PaintOverlaysOn(QPaintDevice& device);
    void ReleaseGl();
    void ApplyCamera(); // the model-view steps of the draw (LatticeViewCamera.cpp)
    void FoldPendingRotation();
    void SetPreset(const double angles[3]);
    void Rebuild(int siteType, int siteFill);
    int MaxLayer() const;
    void RunEntry(int command); // hands the command's row to the entry hook
    double NextSpinSeconds();   // LatticeViewCamera.cpp
    void RequestSpinFrame();
    void FollowPress(QPoint point); // a press whose pointer goes far is no click
    void DropPicks();               // without asking for a frame
    void RefindPicks();             // after a rebuild: the same atoms by their places, or none
    void PicksChanged();
    // Marks the Miller layer's atoms (or clears them) and clips its polygon, with
    // the layer brought into range, then tells the Miller hook (LatticeViewMiller.cpp).
    void RemarkMillerPlane();
    void FillMillerPlane(FrameMillerPlane& plane) const; // what a frame draws of it
    void UpdateAccessibleName(); // after what the name tells has changed (ViewAccessibility.h)

    CLatticeSurface* m_surface; // owned by the container
    QWidget* m_container;       // a child of the view, filling it
    std::unique_ptr<CSceneRenderer> m_renderer;
    FrameCamera m_camera{};     // of the last frame
    QElapsedTimer m_spinClock;  // since the last spin step; not running when still
    QElapsedTimer m_frameClock; // since the last spin frame was asked for
    QTimer m_paceTimer;         // holds the next spin frame back to the refresh
    bool m_hasContext = false;
    bool m_pacedToRefresh = true;
    bool m_focusMarked = false; // the focus came from the keyboard
    std::function<CControlView*()> m_controlPanelLookup;
    EntryHook m_entryHook;
    PropertiesHook m_propertiesHook;
    MeasurementHook m_measurementHook;
    SchemeHook m_schemeHook;
    MillerHook m_millerHook;
    std::vector<CPos> m_millerPolygon; // the shown layer's section, as the last marking clipped it
    int m_millerPoints = 0;
    // A pick, and where its atom is as fractions of the first cell: the block's
    // lists and the site lists are built anew, and the place finds it again.
    struct Pick {
        AtomRef atom;
        std::array<double, 3> fractions;
    };
    std::vector<Pick> m_picks;
    QPoint m_pressPoint{0, 0}; // of the left button
    bool m_pressStill = false; // the pointer has stayed near it since
};
