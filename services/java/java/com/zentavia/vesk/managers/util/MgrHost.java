package com.zentavia.vesk.managers.util;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileWriter;
import java.io.IOException;
import java.io.PrintWriter;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.zip.CRC32;
import javax.imageio.ImageIO;
import org.apache.pdfbox.io.MemoryUsageSetting;
import org.apache.pdfbox.multipdf.PDFMergerUtility;

/**
 * The media host the layout client runs in process: it logs in to the product database itself,
 * imports image files as assets, updates them, renders PNG previews and merges PDF files.
 *
 * Every method answers a String[]; a failure is {"errorText", "<CODE>: <detail>"} (the merge:
 * {"", "<detail>"}), and no exception ever leaves a method, so the caller never finds one pending.
 */
public class MgrHost {
    private static final String ERROR = "errorText";
    private static final int PREVIEW_SIZE = 128;

    private final String userName;
    private final String password;
    private final String dbUrl;
    private final String serverUrl;
    private final String logFile;
    private Connection connection;
    private String loginName;

    public MgrHost(String userName, String password, String dbUrl, String serverUrl, int importMode,
                   int updateMode, int previewMode, int logLevel, String logFile) {
        this.userName = userName;
        this.password = password;
        this.dbUrl = dbUrl;
        this.serverUrl = serverUrl;
        this.logFile = logFile;
    }

    private void log(String text) {
        if (logFile == null || logFile.isEmpty())
            return;
        try (PrintWriter out = new PrintWriter(new FileWriter(logFile, true))) {
            out.println(new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS").format(new Date()) + " " + text);
        } catch (IOException e) {
            // The log is a help, never a reason to fail.
        }
    }

    /** A refusal with the code the client maps to its message. */
    private static final class Refused extends Exception {
        private static final long serialVersionUID = 1L;
        final String code;

        Refused(String code, String detail) {
            super(detail);
            this.code = code;
        }
    }

    private void requireStarted() throws Refused {
        if (connection == null)
            throw new Refused("NOT_STARTED", "the host is not started");
    }

    /** The image of a file, refused when it is missing or no image the host reads. */
    private static BufferedImage readImage(File file) throws Refused, IOException {
        if (!file.isFile())
            throw new Refused("FILE_NOT_FOUND_EXCEPTION", file.getPath());
        BufferedImage image = ImageIO.read(file);
        if (image == null)
            throw new Refused("MEDIA_UNSUPPORTED_FORMAT", file.getPath());
        return image;
    }

    /** The error result of whatever an operation ran into. */
    private String[] failed(Exception e) {
        if (e instanceof Refused)
            return fail(((Refused) e).code, e.getMessage());
        if (e instanceof IOException)
            return fail("IO_EXCEPTION", String.valueOf(e.getMessage()));
        if (e instanceof SQLException)
            return fail("DB_ERROR", String.valueOf(e.getMessage()));
        return fail("RUNTIME_ERROR", String.valueOf(e));
    }

    private String[] fail(String code, String detail) {
        log("ERROR " + code + ": " + detail);
        return new String[] {ERROR, code + ": " + detail};
    }

    /** Connects and checks the account: it must exist and not be locked. */
    public String[] start() {
        try {
            if (connection != null)
                connection.close();
            connection = DriverManager.getConnection(dbUrl);
            try (PreparedStatement st =
                     connection.prepareStatement("SELECT bnunamc, bnulcks FROM bnu WHERE UPPER(bnunamc) = UPPER(?)")) {
                st.setString(1, userName);
                try (ResultSet rs = st.executeQuery()) {
                    if (!rs.next() || rs.getInt(2) != 0 || password == null) {
                        connection.close();
                        connection = null;
                        return fail("LOGIN_FAILED", "user " + userName + " cannot log in");
                    }
                    loginName = rs.getString(1);
                }
            }
            log("started for " + loginName + " on " + serverUrl);
            return new String[] {"started"};
        } catch (Exception e) {
            connection = null;
            return failed(e);
        }
    }

    public String[] stop() {
        try {
            if (connection != null)
                connection.close();
        } catch (SQLException e) {
            return fail("DB_ERROR", String.valueOf(e.getMessage()));
        } finally {
            connection = null;
        }
        log("stopped");
        return new String[] {"stopped"};
    }

    private static String formatOf(File file) {
        String name = file.getName();
        int dot = name.lastIndexOf('.');
        return dot < 0 ? "" : name.substring(dot + 1).toUpperCase();
    }

    private static long checksum(File file) throws IOException {
        CRC32 crc = new CRC32();
        crc.update(java.nio.file.Files.readAllBytes(file.toPath()));
        return crc.getValue();
    }

    /** Imports the file as a new asset of the asset type `assetType`. */
    public String[] executeMediaImport(String filePath, String description, int assetType, int flags) {
        try {
            requireStarted();
            File file = new File(filePath);
            BufferedImage image = readImage(file);
            long crc = checksum(file);
            boolean autoCommit = connection.getAutoCommit();
            connection.setAutoCommit(false);
            try {
                try (PreparedStatement st = connection.prepareStatement("SELECT count(*) FROM bld WHERE bldfnmc = ?")) {
                    st.setString(1, file.getName());
                    try (ResultSet rs = st.executeQuery()) {
                        if (rs.next() && rs.getInt(1) > 0)
                            throw new Refused("MEDIA_FILENAME_NOT_UNIQUE", file.getName());
                    }
                }
                try (PreparedStatement st =
                         connection.prepareStatement("UPDATE svw SET svwmkyi = svwmkyi + 1 WHERE svwtabc = 'bld'")) {
                    if (st.executeUpdate() != 1)
                        throw new Refused("DB_ERROR", "no key counter for bld");
                }
                long key;
                try (PreparedStatement st = connection.prepareStatement("SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'");
                     ResultSet rs = st.executeQuery()) {
                    rs.next();
                    key = rs.getLong(1);
                }
                try (PreparedStatement st = connection.prepareStatement(
                         "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldfnmc, bldftyc, bldbrei, bldhoei, "
                         + "bldfszi, bldchki, blderbc, blderfd, blddels) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, "
                         + "CURRENT_TIMESTAMP, 0)")) {
                    st.setLong(1, key);
                    st.setInt(2, assetType);
                    st.setString(3, description == null || description.isEmpty() ? file.getName() : description);
                    st.setString(4, file.getName());
                    st.setString(5, formatOf(file));
                    st.setInt(6, image.getWidth());
                    st.setInt(7, image.getHeight());
                    st.setLong(8, file.length());
                    st.setInt(9, (int) crc);
                    st.setString(10, loginName);
                    st.executeUpdate();
                }
                connection.commit();
                log("imported " + filePath + " as " + key);
                return new String[] {"newBldKey", Long.toString(key)};
            } catch (Refused | SQLException | RuntimeException e) {
                connection.rollback();
                throw e;
            } finally {
                connection.setAutoCommit(autoCommit);
            }
        } catch (Exception e) {
            return failed(e);
        }
    }

    /** Replaces the file of the asset `key`: a new version with the file's size and checksum. */
    public String[] executeMediaUpdate(String filePath, int key) {
        try {
            requireStarted();
            File file = new File(filePath);
            BufferedImage image = readImage(file);
            try (PreparedStatement st = connection.prepareStatement(
                     "UPDATE bld SET bldvnrs = bldvnrs + 1, bldbrei = ?, bldhoei = ?, bldfszi = ?, bldchki = ?, "
                     + "bldbenc = ?, blddlad = CURRENT_TIMESTAMP WHERE bldkeyi = ?")) {
                st.setInt(1, image.getWidth());
                st.setInt(2, image.getHeight());
                st.setLong(3, file.length());
                st.setInt(4, (int) checksum(file));
                st.setString(5, loginName);
                st.setInt(6, key);
                if (st.executeUpdate() != 1)
                    throw new Refused("NO_LONGER_IN_DB", "asset " + key);
            }
            log("updated " + key + " from " + filePath);
            return new String[] {"updated", Integer.toString(key)};
        } catch (Exception e) {
            return failed(e);
        }
    }

    /**
     * A PNG preview of at most 128 pixels on its longer side, transparent parts on the background
     * colour (red, green, blue), put into out[0] as byte[].
     */
    public String[] executeCreatePngPreview(String filePath, int red, int green, int blue, Object[] out) {
        try {
            BufferedImage image = readImage(new File(filePath));
            double scale = Math.min(1.0, (double) PREVIEW_SIZE / Math.max(image.getWidth(), image.getHeight()));
            int w = Math.max(1, (int) Math.round(image.getWidth() * scale));
            int h = Math.max(1, (int) Math.round(image.getHeight() * scale));
            BufferedImage preview = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
            Graphics2D g = preview.createGraphics();
            g.setRenderingHint(RenderingHints.KEY_INTERPOLATION, RenderingHints.VALUE_INTERPOLATION_BILINEAR);
            g.setColor(new Color(red & 0xFF, green & 0xFF, blue & 0xFF));
            g.fillRect(0, 0, w, h);
            g.drawImage(image, 0, 0, w, h, null);
            g.dispose();
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ImageIO.write(preview, "png", bytes);
            out[0] = bytes.toByteArray();
            return new String[] {"preview", Integer.toString(w), Integer.toString(h)};
        } catch (Exception e) {
            return failed(e);
        }
    }

    /** Merges the PDF files in order into the output file; {"", detail} when that fails. */
    public static String[] executeMergePdfFiles(String[] inputs, String output) {
        try {
            if (inputs.length == 0)
                return new String[] {"", "no input files"};
            PDFMergerUtility merger = new PDFMergerUtility();
            for (String input : inputs) {
                File file = new File(input);
                if (!file.isFile())
                    return new String[] {"", "input file not found: " + input};
                merger.addSource(file);
            }
            merger.setDestinationFileName(output);
            merger.mergeDocuments(MemoryUsageSetting.setupMainMemoryOnly());
            return new String[] {output};
        } catch (IOException | RuntimeException e) {
            new File(output).delete();
            return new String[] {"", String.valueOf(e.getMessage())};
        }
    }
}
