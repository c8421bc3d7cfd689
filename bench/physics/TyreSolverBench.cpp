// Cost of the tyre solver alone for one fixed step of a four-wheel car cornering on the throttle
// with both slips at once, at the car's 1200 sub-steps and at one, on the four-wheel loop and on
// the generic loop it is checked against.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/physics/VehicleSolver.h"

namespace {

using namespace Engine;

struct Car {
    VehicleBodyState body;
    std::array<TyreContact, 4> wheels;
};

// 1100 kg, wheels 1.3 m ahead and behind, 0.8 m either side; front wheels steered 15 degrees.
Car Cornering() {
    Car car;
    car.body.inverseMass = 1.0f / 1100.0f;
    car.body.inverseInertia[0] = {1.0f / 1500.0f, 0.0f, 0.0f};
    car.body.inverseInertia[1] = {0.0f, 1.0f / 1700.0f, 0.0f};
    car.body.inverseInertia[2] = {0.0f, 0.0f, 1.0f / 500.0f};
    car.body.velocity = {1.2f, 0.0f, 16.0f};
    car.body.angularVelocity = {0.0f, 0.5f, 0.0f};
    car.body.acceleration = {0.0f, 0.0f, 0.3f};
    car.body.angularAcceleration = {0.02f, 0.4f, 0.0f};
    const Vector3 places[4] = {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
    const float loads[4] = {3300.0f, 2400.0f, 3000.0f, 2100.0f};
    for (int k = 0; k < 4; ++k) {
        TyreContact& w = car.wheels[k];
        const bool front = k < 2;
        w.grounded = true;
        w.forward = front ? Vector3{0.259f, 0.0f, 0.966f}.Normalized() : Vector3{0.0f, 0.0f, 1.0f};
        w.sideways = front ? Vector3{0.966f, 0.0f, -0.259f}.Normalized() : Vector3{1.0f, 0.0f, 0.0f};
        w.lever = places[k];
        w.load = loads[k];
        w.radius = 0.33f;
        w.inertia = 0.5f * 73.0f * 0.33f * 0.33f;
        w.dampingRate = 0.1f;
        w.motorTorque = front ? 600.0f : 0.0f;
        w.forwardCurve = {0.4f, 1.0f, 0.8f, 0.5f, 1.5f};
        w.sidewaysCurve = {0.2f, 1.0f, 0.5f, 0.75f, front ? 1.5f : 1.8f};
        w.spin = Vector3::Dot(car.body.velocity, w.forward) / w.radius;
    }
    return car;
}

void BM_TyreSolver(benchmark::State& state) {
    const Car start = Cornering();
    const int substeps = static_cast<int>(state.range(0));
    using Path = VehicleSolver::Path;
    const Path paths[3] = {Path::Fastest, Path::Generic, Path::FourLanes};
    const Path path = paths[state.range(1)];
    for (auto _ : state) {
        Car car = start;
        VehicleSolver::Solve(car.body, car.wheels, 0.02f, substeps, path);
        benchmark::DoNotOptimize(car.wheels);
    }
    const char* names[3] = {VehicleSolver::WideLanes() ? "fastest (256-bit lanes)" : "fastest (128-bit lanes)",
                            "generic", "four 128-bit lanes"};
    state.SetLabel(names[state.range(1)]);
}
BENCHMARK(BM_TyreSolver)->ArgsProduct({{1, 1200}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
