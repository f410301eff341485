"""The full series of every run of a sweep in one NetCDF file (CF conventions)."""
import os
import re

import numpy as np


def _variable_name(prefix, index, name):
    return f"{prefix}_{index}_" + re.sub(r"[^A-Za-z0-9_]", "_", name)


def _chunk_arrays(folder, manifest, k):
    path = folder.chunk_file(k, "npz")
    if not os.path.exists(path) or folder.chunk_rows(manifest, k) is None:
        return {}
    with np.load(path) as data:
        return {key: data[key] for key in data.files}


def write_netcdf(folder, manifest):
    """series.nc with one variable per constituent and medium, dimensions sample x time x node."""
    import netCDF4
    arrays = {}
    for k in range(manifest["n_chunks"]):
        arrays.update(_chunk_arrays(folder, manifest, k))
    first = next((key[:-len("_times")] for key in arrays if key.endswith("_times")), None)
    if first is None:
        return None
    times, distances = arrays[first + "_times"], arrays[first + "_distances"]
    path = folder.file("series.nc")
    tmp = path + ".part"
    with netCDF4.Dataset(tmp, "w", format="NETCDF4") as nc:
        nc.Conventions = "CF-1.8"
        nc.title = "Rivo sweep: concentration series of every sample"
        nc.source = manifest["project"]
        nc.createDimension("sample", manifest["n_samples"])
        nc.createDimension("time", len(times))
        nc.createDimension("node", len(distances))
        sample = nc.createVariable("sample", "i4", ("sample",))
        sample.long_name = "row of the samples table (from 0)"
        sample[:] = np.arange(manifest["n_samples"])
        t = nc.createVariable("time", "f8", ("time",))
        t.units, t.standard_name, t.long_name, t.axis = "days", "time", "time since the start", "T"
        t[:] = times
        x = nc.createVariable("distance", "f8", ("node",))
        x.units, x.long_name, x.axis = "m", "distance downstream (node 0 = upstream boundary)", "X"
        x[:] = distances
        for index, constituent in enumerate(manifest["constituents"]):
            for medium, words in (("water", "total concentration in the water column"),
                                  ("bed", "total concentration in the sediment bed")):
                v = nc.createVariable(_variable_name(medium, index, constituent), "f8",
                                      ("sample", "time", "node"), fill_value=np.nan, zlib=True)
                v.units, v.long_name, v.constituent = "mg/L", f"{constituent}: {words}", constituent
                v.coordinates = "sample time distance"
                for i in range(manifest["n_samples"]):
                    key = f"{i}_{medium}"
                    if key in arrays and arrays[key].shape[1:] == (len(times), len(distances)):
                        v[i, :, :] = arrays[key][index]
    os.replace(tmp, path)
    return path


